// Writes every picture the programs carry into the folder given (default:
// the current one). The pictures in assets/pictures are this program's
// output; the assets_regenerate target runs it there.
#include <cstdio>
#include <string>
#include <vector>

#include "button_pictures.h"
#include "cloud_pictures.h"
#include "dialog_pictures.h"
#include "picture_files.h"
#include "quantize.h"

namespace {

struct OutputFile {
  const char* name;
  Bytes bytes;
};

std::vector<OutputFile> MakeAll() {
  std::vector<OutputFile> files;
  files.push_back({"preview.bmp", EncodeBmp24(MakePreviewStill())});

  std::vector<IndexedImage> icon;
  for (int size : {16, 32, 48}) icon.push_back(Quantize(MakeIconPicture(size)));
  files.push_back({"zentrope.ico", EncodeIcon(icon)});

  files.push_back({"option_off.bmp", EncodeBmp24(MakeOptionPicture(false))});
  files.push_back({"option_on.bmp", EncodeBmp24(MakeOptionPicture(true))});
  files.push_back({"hand.cur", EncodeCursor(MakeHandCursor())});

  // HighLightSelect has the same pixels as HighLight; the resource script
  // uses one file for both.
  const struct {
    const char* name;
    controls::StatePicture picture;
  } buttons[] = {{"button_normal.bmp", controls::StatePicture::Normal},
                 {"button_highlight.bmp", controls::StatePicture::HighLight},
                 {"button_selected.bmp", controls::StatePicture::Selected},
                 {"button_pressed.bmp", controls::StatePicture::Pressed},
                 {"button_disable.bmp", controls::StatePicture::Disable}};
  for (const auto& b : buttons) files.push_back({b.name, EncodeBmp24(MakeButtonPicture(b.picture))});
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? std::string(argv[1]) + "/" : std::string();
  int failures = 0;
  for (const OutputFile& file : MakeAll()) {
    if (WriteBytes(folder + file.name, file.bytes)) {
      std::printf("%s\n", file.name);
    } else {
      std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), file.name);
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
