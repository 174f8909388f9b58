"""Background music of a saver run, heard through what Wine plays: WAV and
MP3 files in a loop, the silence of music that cannot play (WAV headers
that would crash the player among it), a video file that shows nothing, and
the end of the sound with the host."""

import array
import os
import shutil
import struct
import subprocess
import tempfile
import threading
import time
import unittest

from zentrope_e2e import SessionTestCase, tests_of_cases, wait_until, windows_path

RENDERER = "Zentrope_VC"
HOST = "3D_Zentrope.scr"
PROGRAMS = (HOST, "3D_Zentrope.dll")

WAV_SECONDS = 0.5
MP3_SECONDS = 1.3  # not a whole number of the MP3 watch's seconds


def spoil_wav(source, target, **fields):
    """Copies a plain PCM WAV with header fields set to other values: any of
    bits, block_align (in "fmt ") and data_size."""
    data = bytearray(open(source, "rb").read())
    fmt, chunk = data.index(b"fmt "), data.index(b"data")
    places = {"block_align": (fmt + 20, "<H"), "bits": (fmt + 22, "<H"), "data_size": (chunk + 4, "<I")}
    for name, value in fields.items():
        at, form = places[name]
        struct.pack_into(form, data, at, value)
    with open(target, "wb") as f:
        f.write(data)


def with_list_before_fmt(source, target, size):
    """Copies a plain WAV with a LIST chunk of size bytes put before "fmt "."""
    data = open(source, "rb").read()
    chunks = b"LIST" + struct.pack("<I", size) + b"INFO" + b"\0" * (size - 4) + data[12:]
    with open(target, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks)


def many_channels_wav(target, channels, frames=8000):
    """A loud 8-bit PCM WAV of this many channels, every field consistent."""
    fmt = struct.pack("<HHIIHH", 1, channels, 8000, 8000 * channels, channels, 8)
    data = (b"\xff" * channels * 10 + b"\0" * channels * 10) * (frames // 20)
    chunks = b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    with open(target, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks)


def riff_wave(fmt, data_size, data=b""):
    """The start of a WAV file: "fmt " with these fields, then the header of
    a "data" chunk claiming data_size bytes, and data."""
    chunks = b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", data_size) + data
    riff_size = min(4 + len(chunks) + data_size - len(data), 0xFFFFFFF0)  # at most what the player takes
    return b"RIFF" + struct.pack("<I", riff_size) + b"WAVE" + chunks


def write_wav(target, fmt, data):
    with open(target, "wb") as f:
        f.write(riff_wave(fmt, len(data), data))


def sparse_file(target, size, *pieces):
    """A file of size bytes that holds each (offset, bytes) piece and zeros
    elsewhere, the zeros never written: the file system keeps them as holes.
    False where it cannot, having made nothing."""
    with open(target, "wb") as f:
        for offset, data in pieces:
            f.seek(offset)
            f.write(data)
        f.truncate(size)
    if os.stat(target).st_blocks * 512 > 16 << 20:
        os.remove(target)
        return False
    return True


def tone_samples(seconds, rate=22050):
    """16-bit mono samples of a loud square wave."""
    period = rate // 440
    one = struct.pack("<h", 16000) * (period // 2) + struct.pack("<h", -16000) * (period - period // 2)
    return one * int(seconds * rate / period)


GB = 1 << 30
PCM_MONO = struct.pack("<HHIIHH", 1, 1, 22050, 44100, 2, 16)


def sound_past_2_gb():
    """(size, pieces) of a sparse WAV whose 0.25 s of sound follows 2 GB of
    "JUNK"."""
    junk = 2 * GB + 4096
    start = riff_wave(PCM_MONO, 0)[:36]  # RIFF, WAVE, "fmt "
    return (36 + 8 + junk + 8 + 22050,
            ((0, start + b"JUNK" + struct.pack("<I", junk)),
             (36 + 8 + junk, b"data" + struct.pack("<I", 22050) + tone_samples(0.25))))


def uncompressed_avi(width=16, height=16, frames=10, fps=5):
    """A few frames of uncompressed video with no sound: the smallest file
    for which the MPEGVideo device makes a video window."""
    def chunk(fourcc, body):
        return fourcc + struct.pack("<I", len(body)) + body + b"\0" * (len(body) % 2)

    def riff_list(kind, body):
        return chunk(b"LIST", kind + body)

    frame_size = width * height * 3
    avih = struct.pack("<14I", 1000000 // fps, frame_size * fps, 0, 0x10, frames, 0, 1, frame_size,
                       width, height, 0, 0, 0, 0)
    strh = b"vidsDIB " + struct.pack("<IHHIIIIIIIIhhhh", 0, 0, 0, 0, 1, fps, 0, frames, frame_size,
                                     0xFFFFFFFF, 0, 0, 0, width, height)
    strf = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, frame_size, 0, 0, 0, 0)
    header = riff_list(b"hdrl", chunk(b"avih", avih) +
                       riff_list(b"strl", chunk(b"strh", strh) + chunk(b"strf", strf)))
    movie, index, offset = b"", b"", 4
    for i in range(frames):
        movie += chunk(b"00db", bytes((x * 16 + i * 25) % 256 for x in range(frame_size)))
        index += b"00db" + struct.pack("<III", 0x10, offset, frame_size)
        offset += 8 + frame_size
    body = b"AVI " + header + riff_list(b"movi", movie) + chunk(b"idx1", index)
    return b"RIFF" + struct.pack("<I", len(body)) + body


class AudioCapture:
    """What Wine plays, read while it grows from the WAV file that an ALSA
    file PCM over the null device writes (Wine then has one wave device).

    NOTE: the null device takes samples faster than real time, and Wine fills
    the time between a program's buffers with silence; a loud block's time of
    arrival, not its place in the file, tells when it was played.
    """

    BLOCK_SECONDS = 0.01
    POLL_SECONDS = 0.02

    def __init__(self, home, path):
        self.path = path
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write('pcm.!default {\n  type file\n  slave.pcm "null"\n'
                    f'  file "{path}"\n  format "wav"\n}}\n')
        self.loud = []  # (arrival time, seconds of loud audio in it)
        self.frames = 0
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def stop(self):
        self._stop.set()
        self._thread.join(10)

    def _read(self):
        f, pending, form = None, b"", None
        while True:
            stopping = self._stop.is_set()
            if f is None and os.path.exists(self.path):
                f = open(self.path, "rb")
            if f is not None:
                pending += f.read()
                if form is None and len(pending) >= 44:
                    form, pending = self._format(pending)
                if form is not None:
                    pending = self._take(pending, form, time.monotonic())
            if stopping:
                break
            time.sleep(self.POLL_SECONDS)
        if f is not None:
            f.close()

    @staticmethod
    def _format(data):
        # ALSA writes a plain RIFF header: "fmt " then "data".
        assert data[:4] == b"RIFF" and data[8:12] == b"WAVE", data[:16]
        tag, channels, rate = struct.unpack("<HHI", data[20:28])
        bits = struct.unpack("<H", data[34:36])[0]
        code = {(1, 16): "h", (1, 32): "i", (3, 32): "f"}[(tag, bits)]
        full_scale = 1.0 if code == "f" else float(1 << (bits - 1))
        return (code, channels, rate, full_scale), data[44:]

    def _take(self, data, form, now):
        code, channels, rate, full_scale = form
        samples = array.array(code)
        block = max(1, int(rate * self.BLOCK_SECONDS)) * channels
        usable = len(data) // (block * samples.itemsize) * block * samples.itemsize
        samples.frombytes(data[:usable])
        threshold = full_scale / 32
        loud_blocks = 0
        for i in range(0, len(samples), block):
            part = samples[i:i + block]
            if max(part) > threshold or -min(part) > threshold:
                loud_blocks += 1
        self.frames += len(samples) // channels
        if loud_blocks:
            self.loud.append((now, loud_blocks * block / channels / rate))
        return data[usable:]

    def loud_seconds(self):
        return sum(seconds for _, seconds in self.loud)

    def first_loud(self, timeout):
        deadline = time.monotonic() + timeout
        while not self.loud and time.monotonic() < deadline:
            time.sleep(0.05)
        return self.loud[0][0] if self.loud else None

    def segments(self, gap=0.35):
        """(start, end) wall-clock spans of loud arrivals no more than gap
        apart."""
        return [(start, end) for start, end, _ in self._spans(gap)]

    def plays(self, file_seconds, stall=0.6):
        """The spans as plays of a file of file_seconds: a span that lasts or
        holds less than half the file and is followed within stall seconds by
        more is one play that a busy machine delivered in pieces."""
        plays = []
        for start, end, seconds in self._spans(0.35):
            last = plays[-1] if plays else None
            piece = last and min(last[1] - last[0], last[2]) < file_seconds / 2
            if piece and start - last[1] <= stall:
                plays[-1] = [last[0], end, last[2] + seconds]
            else:
                plays.append([start, end, seconds])
        return [(start, end) for start, end, _ in plays]

    def _spans(self, gap):
        spans = []
        for t, seconds in self.loud:
            if spans and t - spans[-1][1] <= gap:
                spans[-1][1] = t
                spans[-1][2] += seconds
            else:
                spans.append([t, t, seconds])
        return spans


# The settings (BgmKind, music file) of music that cannot play, by the name
# of the test of each (MusicRun.cannot_play).
CANNOT_PLAY = {
    "damaged_wav": (2, "damaged.wav"),
    "wav_of_block_align_0": (2, "align0.wav"),
    "wav_of_2_gb_data": (2, "data2g.wav"),
    "wav_of_256_channels": (2, "ch256.wav"),
    "wav_of_1024_channels": (2, "ch1024.wav"),
    "damaged_mp3": (2, "damaged.mp3"),
    "wav_named_mid": (2, "tone.mid"),
    "audio_cd_and_no_drive": (1, ""),
}

# Files whose header would crash or hang the player, by the name of the test
# of each (MusicRun.silent). Files of gigabytes are made as sparse files when
# their test runs (MusicRun.SPARSE).
SILENT = {
    "ms_adpcm_without_samples_per_block": ("adpcm-no-block.wav",),
    "mp3_in_a_wav_of_1_byte_a_second": ("mp3-1-byte-a-second.wav",),
    "float_in_blocks_smaller_than_a_frame": ("float-align-1.wav",),
    "wav_of_2_gb_of_sound": ("data-2g.wav",),
    "wav_whose_sound_lies_past_2_gb": ("data-past-2g.wav",),
    # The host looks at the file right after starting the renderer, so it is
    # looking by the time Escape comes; a walk of seconds would keep it past
    # end_run's bound.
    "wav_of_zeros_after_its_format": ("zeros.wav",),
    # The MPEGVideo device plays WAV data too, and crashed on this one.
    "wav_data_past_2_gb_named_mp3": ("data-past-2g.mp3",),
}

# The music files that play (MusicRun.plays), by the name of the test of
# each: the file and the seconds within which it must be heard.
# NOTE: GStreamer first builds its registry in the fresh HOME, so the MPEG
# device's first sound comes late.
PLAYS = {
    # More metadata before the sound than a fixed look at the file's start
    # would take in.
    "wav_with_large_metadata_before_its_format": ("list100k.wav", 5),
    "wav_of_just_under_2_gb_of_sound": ("data-2g-less-1.wav", 5),
    "mp3_in_a_wav_named_mp3": ("mp3-in-wav.mp3", 20),
    "wav_cut_short": ("cut-short.wav", 5),
    "wav_with_chunks_of_any_name": ("any-chunk-ids.wav", 5),
    "float_wav_of_half_its_byte_rate": ("float-half-byte-rate.wav", 5),
    "extensible_wav_of_a_byte_rate_off_by_2": ("extensible-byte-rate-off.wav", 5),
    # ffmpeg writes a byte rate of 0 for it.
    "mp3_in_a_wav_of_variable_rate_named_mp3": ("mp3-variable-in-wav.mp3", 20),
    # Written to a pipe: sizes 0xFFFFFFFF.
    "streamed_wav_named_mp3": ("streamed.mp3", 20),
}


@tests_of_cases(CANNOT_PLAY, "cannot_play")
@tests_of_cases(SILENT, "silent")
@tests_of_cases(PLAYS, "plays")
class MusicRun(SessionTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.dir = tempfile.mkdtemp(prefix="zentrope-music-", dir=cls.session.dir)
        cls.home = os.path.join(cls.dir, "home")
        os.makedirs(cls.home)
        cls.files = cls._make_music(os.path.join(cls.dir, "music"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir, ignore_errors=True)

    @staticmethod
    def _make_music(folder):
        os.makedirs(folder)
        files = {}

        def path(name):
            files[name] = os.path.join(folder, name)
            return files[name]

        subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", "-b", "16", path("tone.wav"),
                        "synth", str(WAV_SECONDS), "sine", "440", "vol", "0.5"], check=True, timeout=30)
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", path("tone-for-mp3.wav"),
                        "synth", str(MP3_SECONDS), "sine", "660", "vol", "0.5"], check=True, timeout=30)
        # With cover art, which is no video: it must play like any MP3.
        subprocess.run(["convert", "-size", "32x32", "xc:red", path("cover.jpg")], check=True, timeout=30)
        subprocess.run(["lame", "--quiet", "--ti", files["cover.jpg"], files["tone-for-mp3.wav"],
                        path("tone.mp3")], check=True, timeout=30)
        # Headers that crash the system's player: a block align of 0 and a
        # data size of 2 GB.
        spoil_wav(files["tone.wav"], path("align0.wav"), bits=7, block_align=0)
        spoil_wav(files["tone.wav"], path("data2g.wav"), data_size=0x80000000)
        # More metadata before the sound than a fixed look at the file's
        # start would take in.
        with_list_before_fmt(files["tone.wav"], path("list100k.wav"), 100000)
        # Channel counts that kill (256) or hang (1024) the player.
        many_channels_wav(path("ch256.wav"), 256)
        many_channels_wav(path("ch1024.wav"), 1024)
        with open(path("video.mp3"), "wb") as f:
            f.write(uncompressed_avi())
        # A WAV under another file type must not play.
        shutil.copy(files["tone.wav"], path("tone.mid"))
        # Compressed and float headers whose fields kill or hang the player:
        # MS ADPCM of 0 samples a block, MP3 of 1 byte a second, mono float
        # in blocks of 1 byte.
        adpcm = struct.pack("<HHIIHHHHH", 2, 1, 22050, 11155, 256, 4, 32, 0, 7) + b"".join(
            struct.pack("<hh", a, b) for a, b in ((256, 0), (512, -256), (0, 0), (192, 64), (240, 0),
                                                  (460, -208), (392, -232)))
        write_wav(path("adpcm-no-block.wav"), adpcm, b"\x77" * 25600)
        mp3_frames = open(files["tone.mp3"], "rb").read()
        mp3_fields = struct.pack("<HHIIHHHHIHHH", 0x55, 2, 44100, 1, 1, 0, 12, 1, 2, 417, 1, 1393)
        write_wav(path("mp3-1-byte-a-second.wav"), mp3_fields, mp3_frames)
        mp3_16000 = mp3_fields[:8] + struct.pack("<I", 16000) + mp3_fields[12:]  # 128 kbit/s
        write_wav(path("mp3-in-wav.mp3"), mp3_16000, mp3_frames)
        write_wav(path("float-align-1.wav"), struct.pack("<HHIIHH", 3, 1, 22050, 22050, 1, 32),
                  struct.pack("<f", 0.5) * 22050)
        noise = bytes((i * 7919 + 13) % 251 for i in range(20000))
        with open(path("damaged.wav"), "wb") as f:
            f.write(b"RIFF\xff\xff\x00\x00WAVEfmt " + noise)
        with open(path("damaged.mp3"), "wb") as f:
            f.write(noise)
        # A download cut short: the "data" chunk claims more than the file
        # holds.
        whole = open(files["tone.wav"], "rb").read()
        with open(path("cut-short.wav"), "wb") as f:
            f.write(whole[:len(whole) * 2 // 3])
        # A zero-filled gap and a chunk whose name is not ASCII between the
        # format and the sound.
        fmt_end = 12 + 8 + 16
        tagged = whole[12:fmt_end] + b"\0" * 64 + b"\xa9nam" + struct.pack("<I", 4) + b"Tone" + whole[fmt_end:]
        with open(path("any-chunk-ids.wav"), "wb") as f:
            f.write(b"RIFF" + struct.pack("<I", 4 + len(tagged)) + b"WAVE" + tagged)
        loud_float = (struct.pack("<f", 0.5) * 25 + struct.pack("<f", -0.5) * 25) * 441
        write_wav(path("float-half-byte-rate.wav"), struct.pack("<HHIIHH", 3, 2, 22050, 22050 * 4, 8, 32),
                  loud_float)
        # NOTE: Wine here plays no 24-bit sound through the sound call, whatever
        # its header; 16 bits in the extensible form it plays.
        loud_16 = (struct.pack("<h", 16000) * 2 * 25 + struct.pack("<h", -16000) * 2 * 25) * 441
        write_wav(path("extensible-byte-rate-off.wav"),
                  struct.pack("<HHIIHHHHIH14s", 0xFFFE, 2, 22050, 22050 * 4 - 2, 4, 16, 22, 16, 3, 1,
                              b"\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71"), loud_16)
        ffmpeg = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-i", files["tone-for-mp3.wav"]]
        subprocess.run([*ffmpeg, "-c:a", "libmp3lame", "-q:a", "4", "-f", "wav", path("mp3-variable-in-wav.mp3")],
                       check=True, timeout=60)
        streamed = subprocess.run([*ffmpeg, "-f", "wav", "-"], check=True, timeout=60, capture_output=True).stdout
        with open(path("streamed.mp3"), "wb") as f:
            f.write(streamed)
        return files

    # Files of gigabytes, by name: (size, (offset, bytes) pieces), every
    # other byte 0.
    SPARSE = {
        "data-2g.wav": (44 + 0x80000000, ((0, riff_wave(PCM_MONO, 0x80000000, tone_samples(0.5))),)),
        "data-2g-less-1.wav": (44 + 0x7FFFFFFF, ((0, riff_wave(PCM_MONO, 0x7FFFFFFF, tone_samples(0.5))),)),
        "zeros.wav": (4 * GB + GB // 2, ((0, riff_wave(PCM_MONO, 0)[:36]),)),
    }

    SPARSE["data-past-2g.wav"] = SPARSE["data-past-2g.mp3"] = sound_past_2_gb()

    def music_path(self, name):
        """The path of a file of the music folder; one of SPARSE is made now."""
        if name not in self.files and name in self.SPARSE:
            target = os.path.join(os.path.dirname(self.files["tone.wav"]), name)
            size, pieces = self.SPARSE[name]
            if not sparse_file(target, size, *pieces):
                self.skipTest("the test folder's file system keeps no sparse files")
            self.files[name] = target
        return self.files[name]

    def saver_run(self, kind, music=""):
        """Starts a saver run of copies of the programs with these settings;
        returns the host process and the capture of what it plays."""
        folder = tempfile.mkdtemp(dir=self.dir)
        for name in PROGRAMS:
            shutil.copy(self.session.bin(name), folder)
        file = windows_path(self.music_path(music)) if music else ""
        with open(os.path.join(folder, "3D_Zentrope.ini"), "wb") as f:
            f.write(f"[Section]\r\nBGM区分={kind}\r\nBGMﾘﾋﾟｰﾄ=0\r\nBGMﾌｧｲﾙ={file}\r\n".encode("cp932"))
        capture = AudioCapture(self.home, os.path.join(folder, "capture.wav"))
        self.addCleanup(capture.stop)
        host = self.session.start(os.path.join(folder, HOST), "/s",
                                  env={"HOME": self.home, "LC_ALL": "ja_JP.UTF-8"})
        self.assertIsNotNone(self.session.wait_window(RENDERER, timeout=15),
                             "the renderer's window did not appear")
        return host, capture

    def end_run(self, host, capture):
        """Ends the run by Escape; returns the time the host ended."""
        # NOTE: the renderer looks at Escape between frames; on a busy machine
        # (decoding MP3 beside the whole suite) a frame can outlast a short
        # press, so the key is held for longer and pressed again if need be.
        gone = self.session.hold_key_until("Escape", lambda: self.session.wait_gone(RENDERER, timeout=1.5))
        self.assertTrue(gone, "Escape did not end the renderer")
        # The host ends at its watch's next tick; a starved machine may take
        # seconds to close the player, a wedged host never ends.
        self.assertEqual(self.wait_exit(host, 10), 0)
        ended = time.monotonic()
        time.sleep(0.5)
        capture.stop()
        return ended

    def assert_stopped_with_host(self, capture, ended):
        last = capture.loud[-1][0]
        self.assertLess(last, ended + 0.25, "sound went on after the host had ended")

    def test_wav_loops_until_the_host_ends(self):
        host, capture = self.saver_run(2, "tone.wav")
        first = capture.first_loud(5)
        self.assertIsNotNone(first, "the WAV file was not heard")
        time.sleep(2.0)
        ended = self.end_run(host, capture)
        # Heard without a break for far longer than the file lasts (a loop
        # has no gap, so a short one is the busy machine's delivery).
        spans = capture.segments(gap=0.6)
        self.assertEqual(len(spans), 1, spans)
        self.assertGreater(spans[0][1] - spans[0][0], 3 * WAV_SECONDS, spans)
        self.assertGreater(capture.loud_seconds(), 3 * WAV_SECONDS)
        self.assert_stopped_with_host(capture, ended)

    def test_mp3_starts_again_within_a_second_of_each_end(self):
        host, capture = self.saver_run(2, "tone.mp3")
        first = capture.first_loud(10)
        self.assertIsNotNone(first, "the MP3 file was not heard")
        # Until the file has started for the third time.
        wait_until(lambda: len(capture.plays(MP3_SECONDS)) >= 3, 6 * (MP3_SECONDS + 1.0))
        ended = self.end_run(host, capture)
        spans = capture.plays(MP3_SECONDS)
        self.assertGreaterEqual(len(spans), 3, spans)
        for (start, end), (next_start, _) in zip(spans, spans[1:]):
            # The whole file, then at most about one watch interval of silence.
            self.assertGreater(end - start, 0.5 * MP3_SECONDS, spans)
            self.assertLess(next_start - end, 1.6, spans)
        self.assert_stopped_with_host(capture, ended)

    def cannot_play(self, kind, music):
        """Music that cannot play: the run goes on and ends as any run does,
        and nothing is heard."""
        host, capture = self.saver_run(kind, music)
        self.assertIsNone(host.poll(), "the host ended during the run")
        self.end_run(host, capture)
        self.assertEqual(capture.loud, [])

    def silent(self, music):
        """A run of a file that cannot play: Escape ends the renderer, the
        host ends normally, and nothing was heard."""
        host, capture = self.saver_run(2, music)
        self.end_run(host, capture)
        self.assertEqual(capture.loud, [])

    def plays(self, music, seconds):
        """A file that plays: heard within seconds, and the run ends as any
        run does."""
        host, capture = self.saver_run(2, music)
        self.assertIsNotNone(capture.first_loud(seconds), "the music file was not heard")
        self.end_run(host, capture)

    def copy_of(self, source, name):
        """A copy of a file of the music folder under another name."""
        target = os.path.join(os.path.dirname(self.files[source]), name)
        shutil.copy(self.files[source], target)
        self.files[name] = target
        return target

    def test_a_wav_that_another_program_writes_is_silent(self):
        # NOTE: under Wine a Linux writer's opens are not held to the sharing
        # rules; a Windows program's are.
        path = self.copy_of("tone.wav", "written.wav")
        marker = path + ".held"
        writer = self.session.start(self.session.bin("file_writer.exe"), "hold", windows_path(path),
                                    windows_path(marker))
        self.addCleanup(writer.wait)
        self.addCleanup(writer.kill)
        self.assertTrue(wait_until(lambda: os.path.exists(marker), 20), "the writer did not open the file")
        self.cannot_play(2, "written.wav")

    def test_a_wav_rewritten_by_turns_as_the_run_starts_never_crashes_the_host(self):
        # Another program writes a bad format (a block align of 0, 7 bits) and
        # the good one by turns, opening the file anew each time, while the
        # run starts: the host finds it being written and stays silent, or
        # finds it bad, or holds it as it found it. Checked by name and
        # opened again by the player, it crashed in about one run in four.
        path = self.copy_of("tone.wav", "flipped.wav")
        stop = path + ".stop"
        flipper = subprocess.Popen(["wine", self.session.bin("file_writer.exe"), "flip", windows_path(path), "32",
                                    "00000700", "02001000", windows_path(stop)],
                                   env=self.session.env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, text=True)
        self.addCleanup(flipper.wait)
        self.addCleanup(flipper.kill)
        # The host has started the music by the time the renderer's window
        # shows; the player's crash came at its first buffers.
        host, capture = self.saver_run(2, "flipped.wav")
        self.assertIsNone(host.poll(), "the host ended during the run")
        open(stop, "w").close()
        writes, _ = flipper.communicate(timeout=30)
        self.assertIn("writes=", writes)
        self.end_run(host, capture)

    def test_a_video_named_mp3_shows_nothing_and_leaves_the_keyboard_to_the_renderer(self):
        host, capture = self.saver_run(2, "video.mp3")
        time.sleep(1.5)  # the device's window showed within 0.7 s of the start
        rc, video = self.session.probe("wait-class", "MCIQTZ_Window", 10)
        self.assertFalse(rc == 0 and video.get("visible") == "1", f"a video window showed: {video}")
        focused = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], env=self.session.env,
                                 capture_output=True, text=True, timeout=10).stdout.strip()
        self.assertEqual(focused, RENDERER)
        self.end_run(host, capture)


if __name__ == "__main__":
    unittest.main()
