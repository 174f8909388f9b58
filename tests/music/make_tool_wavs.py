"""Makes the WAV files that common tools write, for the check of what the
player can take (tool_wavs_test.cpp), and lists them in made.txt, one name a
line. A file named .mp3 holds WAV content that the tool writes in a form
only the MPEG device takes (a byte rate of 0, streamed sizes), as it is
played under that name.

    python3 make_tool_wavs.py FOLDER

Neither tool writes "cue " or "id3 " chunks into a WAV: those are added here
to files the tools made, where editors and taggers put them; and one file is
cut short, as a download that broke off.
"""

import os
import struct
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

SECONDS = "0.3"

# name: sox's arguments for the output file (after the synthesised input).
SOX = {
    "sox-pcm-u8.wav": ["-b", "8", "-e", "unsigned"],
    "sox-pcm-16.wav": ["-b", "16"],
    "sox-pcm-24.wav": ["-b", "24"],
    "sox-pcm-32.wav": ["-b", "32"],
    "sox-float-32.wav": ["-b", "32", "-e", "floating-point"],
    "sox-float-64.wav": ["-b", "64", "-e", "floating-point"],
    "sox-mu-law.wav": ["-e", "mu-law"],
    "sox-a-law.wav": ["-e", "a-law"],
    "sox-ms-adpcm.wav": ["-e", "ms-adpcm"],
    "sox-ima-adpcm.wav": ["-e", "ima-adpcm"],
    "sox-gsm.wav": ["-r", "8000", "-e", "gsm-full-rate"],
    "sox-extensible-stereo-24.wav": ["-c", "2", "-b", "24"],
    "sox-extensible-5.1.wav": ["-c", "6", "-b", "16"],
    "sox-8k.wav": ["-r", "8000", "-b", "16"],
    "sox-192k-stereo.wav": ["-r", "192000", "-c", "2", "-b", "16"],
}

# name: ffmpeg's arguments for the output file.
FFMPEG = {
    "ffmpeg-pcm-u8.wav": ["-c:a", "pcm_u8"],
    "ffmpeg-pcm-16.wav": ["-c:a", "pcm_s16le"],
    "ffmpeg-pcm-24.wav": ["-c:a", "pcm_s24le"],
    "ffmpeg-pcm-32.wav": ["-c:a", "pcm_s32le"],
    "ffmpeg-float-32.wav": ["-c:a", "pcm_f32le"],
    "ffmpeg-float-64.wav": ["-c:a", "pcm_f64le"],
    "ffmpeg-mu-law.wav": ["-c:a", "pcm_mulaw"],
    "ffmpeg-a-law.wav": ["-c:a", "pcm_alaw"],
    "ffmpeg-ms-adpcm.wav": ["-c:a", "adpcm_ms"],
    "ffmpeg-ima-adpcm.wav": ["-c:a", "adpcm_ima_wav"],
    "ffmpeg-gsm.wav": ["-ar", "8000", "-c:a", "libgsm_ms"],
    "ffmpeg-mp3-constant-rate.wav": ["-c:a", "libmp3lame", "-b:a", "64k"],
    "ffmpeg-mp3-constant-rate-44k-stereo.wav": ["-ar", "44100", "-ac", "2", "-c:a", "libmp3lame", "-b:a", "192k"],
    # Written with a byte rate of 0.
    "ffmpeg-mp3-variable-rate.mp3": ["-c:a", "libmp3lame", "-q:a", "4"],
    "ffmpeg-extensible-stereo-24.wav": ["-ac", "2", "-c:a", "pcm_s24le"],
    "ffmpeg-extensible-5.1.wav": ["-ac", "6", "-c:a", "pcm_s16le"],
    "ffmpeg-8k.wav": ["-ar", "8000"],
    "ffmpeg-11k.wav": ["-ar", "11025"],
    "ffmpeg-44k-stereo.wav": ["-ar", "44100", "-ac", "2"],
    "ffmpeg-48k-stereo.wav": ["-ar", "48000", "-ac", "2"],
    "ffmpeg-96k-stereo.wav": ["-ar", "96000", "-ac", "2"],
    "ffmpeg-192k-stereo.wav": ["-ar", "192000", "-ac", "2"],
    "ffmpeg-192k-float-stereo.wav": ["-ar", "192000", "-ac", "2", "-c:a", "pcm_f32le"],
    "ffmpeg-list.wav": ["-metadata", "title=Tone", "-metadata", "artist=Zentrope", "-metadata", "comment=" + "x" * 301],
    "ffmpeg-bext.wav": ["-write_bext", "1", "-metadata", "description=Tone", "-metadata", "originator=Zentrope"],
    "ffmpeg-peak.wav": ["-write_peak", "on"],
}

# Written to a pipe, so the sizes are never filled in.
STREAMED = {
    "sox-streamed.wav": ["sox", "-n", "-r", "22050", "-c", "1", "-b", "16", "-t", "wav", "-",
                         "synth", SECONDS, "sine", "440"],
    "ffmpeg-streamed.mp3": ["ffmpeg", "-hide_banner", "-loglevel", "error", "-f", "lavfi",
                            "-i", f"sine=f=440:d={SECONDS}:r=22050", "-f", "wav", "-"],
}


def chunk(fourcc, body):
    return fourcc + struct.pack("<I", len(body)) + body + b"\0" * (len(body) % 2)


def chunks_of(data):
    """(id, whole chunk) of each chunk after "WAVE"."""
    out, at = [], 12
    while at + 8 <= len(data):
        size = struct.unpack("<I", data[at + 4:at + 8])[0]
        end = at + 8 + size + (size & 1)
        out.append((data[at:at + 4], data[at:end]))
        at = end
    return out


def with_chunks_before_data(source, target, extra):
    """Copies source with the chunks extra put right before "data"."""
    data = open(source, "rb").read()
    body = b"WAVE"
    for fourcc, whole in chunks_of(data):
        if fourcc == b"data":
            body += extra
        body += whole
    with open(target, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)


def cue_chunks():
    """Two cue points with their labels, as a sound editor writes them."""
    points = b"".join(struct.pack("<II4sIII", n, n * 1000, b"data", 0, 0, n * 1000) for n in (1, 2))
    labels = b"adtl" + chunk(b"labl", struct.pack("<I", 1) + b"Start\0") + \
        chunk(b"labl", struct.pack("<I", 2) + b"Loop\0")
    return chunk(b"cue ", struct.pack("<I", 2) + points) + chunk(b"LIST", labels)


def id3_chunk(fourcc):
    """An ID3v2.3 tag with a title frame, of odd size: padded."""
    frame = b"TIT2" + struct.pack(">I", 6) + b"\0\0" + b"\0Tone!"
    tag = b"ID3\x03\x00\x00" + bytes((0, 0, 0, len(frame))) + frame
    return chunk(fourcc, tag + b"\0")


def main(folder):
    os.makedirs(folder, exist_ok=True)
    made = []

    def path(name):
        made.append(name)
        return os.path.join(folder, name)

    commands = [["sox", "-n", "-r", "22050", "-c", "1", *args, path(name), "synth", SECONDS, "sine", "440"]
                for name, args in SOX.items()]
    commands += [["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi",
                  "-i", f"sine=f=440:d={SECONDS}:r=22050", *args, "-f", "wav", path(name)]
                 for name, args in FFMPEG.items()]
    with ThreadPoolExecutor(8) as pool:
        list(pool.map(lambda command: subprocess.run(command, check=True, timeout=60), commands))
    for name, command in STREAMED.items():
        written = subprocess.run(command, check=True, timeout=60, capture_output=True).stdout
        with open(path(name), "wb") as f:
            f.write(written)
    source = os.path.join(folder, "sox-pcm-16.wav")
    with_chunks_before_data(source, path("cue.wav"), cue_chunks())
    with_chunks_before_data(source, path("id3.wav"), id3_chunk(b"id3 "))
    with_chunks_before_data(source, path("id3-upper-case.wav"), id3_chunk(b"ID3 "))
    with_chunks_before_data(os.path.join(folder, "ffmpeg-bext.wav"), path("bext-cue-id3.wav"),
                            cue_chunks() + id3_chunk(b"id3 "))
    whole = open(os.path.join(folder, "ffmpeg-pcm-16.wav"), "rb").read()
    with open(path("ffmpeg-cut-short.wav"), "wb") as f:
        f.write(whole[:len(whole) * 2 // 3])
    with open(os.path.join(folder, "made.txt"), "w") as f:
        f.write("".join(name + "\n" for name in made))


if __name__ == "__main__":
    main(sys.argv[1])
