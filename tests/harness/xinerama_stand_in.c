/* A stand-in 32-bit libXinerama.so.1 for tests of more than one monitor:
 * Wine learns the monitors from Xinerama, and Xvfb's own Xinerama reports
 * one head for one screen. The heads come from ZENTROPE_MONITORS, a list of
 * WIDTHxHEIGHT+X+Y separated by commas, in X screen coordinates; the first
 * head becomes Windows' primary monitor. "@PATH" instead reads the list
 * from that file at every query, so a test can change the heads during a
 * run.
 *
 * Built with -nostdlib straight against the 32-bit C library, so no header
 * is included: the few declarations it needs are below. */

typedef unsigned int size_t;
void* malloc(size_t size);
char* getenv(const char* name);
int open(const char* path, int flags, ...);
int read(int fd, void* buffer, size_t count);
int close(int fd);

typedef struct {
  int screen_number;
  short x_org, y_org, width, height;
} XineramaScreenInfo;

enum { kMaxHeads = 8, kMaxText = 512 };

static const char* ReadNumber(const char* text, int* value) {
  int sign = 1, number = 0;
  if (*text == '-') {
    sign = -1;
    ++text;
  }
  while (*text >= '0' && *text <= '9') number = number * 10 + (*text++ - '0');
  *value = sign * number;
  return text;
}

/* Heads parsed from "WxH+X+Y,..."; a malformed entry ends the list. */
static int ParseHeads(const char* text, XineramaScreenInfo* heads) {
  int count = 0;
  while (*text && count < kMaxHeads) {
    int w, h, x, y;
    text = ReadNumber(text, &w);
    if (*text++ != 'x') break;
    text = ReadNumber(text, &h);
    if (*text != '+' && *text != '-') break;
    text = ReadNumber(text + (*text == '+'), &x);
    if (*text != '+' && *text != '-') break;
    text = ReadNumber(text + (*text == '+'), &y);
    if (w <= 0 || h <= 0) break;
    heads[count].screen_number = count;
    heads[count].x_org = (short)x;
    heads[count].y_org = (short)y;
    heads[count].width = (short)w;
    heads[count].height = (short)h;
    ++count;
    if (*text != ',') break;
    ++text;
  }
  return count;
}

static const char* HeadsText(char* buffer) {
  const char* value = getenv("ZENTROPE_MONITORS");
  int fd, length;
  if (!value || value[0] != '@') return value ? value : "";
  fd = open(value + 1, 0);
  if (fd < 0) return "";
  length = read(fd, buffer, kMaxText - 1);
  close(fd);
  buffer[length > 0 ? length : 0] = 0;
  return buffer;
}

int XineramaQueryExtension(void* display, int* event_base, int* error_base) {
  (void)display;
  *event_base = 0;
  *error_base = 0;
  return 1;
}

int XineramaQueryVersion(void* display, int* major, int* minor) {
  (void)display;
  *major = 1;
  *minor = 1;
  return 1;
}

int XineramaIsActive(void* display) {
  (void)display;
  return 1;
}

/* The caller frees the list with XFree, which is the C library's free. */
XineramaScreenInfo* XineramaQueryScreens(void* display, int* number) {
  char text[kMaxText];
  XineramaScreenInfo heads[kMaxHeads];
  XineramaScreenInfo* list;
  int count = ParseHeads(HeadsText(text), heads), i;
  (void)display;
  *number = 0;
  if (count == 0) return 0;
  list = malloc(sizeof(XineramaScreenInfo) * count);
  if (!list) return 0;
  for (i = 0; i < count; ++i) list[i] = heads[i];
  *number = count;
  return list;
}
