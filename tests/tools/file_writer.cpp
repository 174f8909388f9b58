// A Windows program that writes to a file, for the end-to-end scripts: a
// writer of the same system, whose opens the system's sharing rules govern
// (a Linux writer's are not). Exit code 0 on success, 3 when the file is
// open elsewhere in a way that allows no writer, 1 on another failure, 2 on
// bad usage.
//   file_writer hold PATH MARKER
//                               opens PATH for writing, then makes the file
//                               MARKER and keeps PATH open until killed (at
//                               most 2 min)
//   file_writer read-hold PATH MARKER
//                               as hold, but opens PATH for reading, sharing
//                               it for reading only, as a program that reads
//                               it does: it cannot be deleted meanwhile
//   file_writer flip PATH OFFSET HEX1 HEX2 STOP
//                               writes the two at OFFSET by turns, opening
//                               the file anew for each, until the file STOP
//                               exists (at most 2 min); prints how often
//                               each write and each refused open happened
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Others may read and write it meanwhile, as an editor saving a file allows.
HANDLE OpenToWrite(const char* path) {
  return CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

int Failed(const char* what) {
  const DWORD error = GetLastError();
  std::printf("%s=failed\nerror=%lu\n", what, static_cast<unsigned long>(error));
  return error == ERROR_SHARING_VIOLATION ? 3 : 1;
}

// bytes at offset into the open file.
bool WriteAt(HANDLE file, long long offset, const std::string& bytes) {
  LARGE_INTEGER at = {};
  at.QuadPart = offset;
  DWORD written = 0;
  return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) &&
         WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

std::string FromHex(const char* hex) {
  std::string bytes;
  for (const char* p = hex; p[0] && p[1]; p += 2) {
    bytes += static_cast<char>(std::strtoul(std::string(p, 2).c_str(), nullptr, 16));
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if ((command == "hold" || command == "read-hold") && argc == 4) {
    const HANDLE file = command == "hold" ? OpenToWrite(argv[2])
                                          : CreateFileA(argv[2], GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return Failed("open");
    const HANDLE marker =
        CreateFileA(argv[3], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (marker == INVALID_HANDLE_VALUE) return Failed("marker");
    CloseHandle(marker);
    Sleep(120000);
    CloseHandle(file);
    return 0;
  }
  if (command == "flip" && argc == 7) {
    const long long offset = std::strtoll(argv[3], nullptr, 10);
    const std::string bytes[] = {FromHex(argv[4]), FromHex(argv[5])};
    unsigned long writes = 0, refused = 0;
    const DWORD start = GetTickCount();
    while (GetFileAttributesA(argv[6]) == INVALID_FILE_ATTRIBUTES && GetTickCount() - start < 120000) {
      const HANDLE file = OpenToWrite(argv[2]);
      if (file == INVALID_HANDLE_VALUE) {
        ++refused;
        Sleep(1);
        continue;
      }
      if (WriteAt(file, offset, bytes[writes % 2])) ++writes;
      CloseHandle(file);
    }
    std::printf("writes=%lu\nrefused=%lu\n", writes, refused);
    return 0;
  }
  std::fprintf(stderr, "usage: file_writer hold|read-hold PATH MARKER | flip PATH OFFSET HEX1 HEX2 STOP\n");
  return 2;
}
