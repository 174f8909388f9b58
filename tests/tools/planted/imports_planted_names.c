/* Imports one function of each DLL that the tests plant, as the programs once
 * did, and loads no DLL by name from the system folder only: run beside the
 * plants, it shows that they are loaded and write their markers. With any
 * argument it opens the CD device, whose driver the multimedia DLL loads by
 * name. Ends with 0. */
#include <windows.h>
#include <mmsystem.h>
#include <GL/gl.h>
#include <GL/glu.h>

int main(int argc, char** argv) {
  (void)argv;
  if (argc > 1) mciSendStringA("open cdaudio", NULL, 0, NULL);
  if (argc > 1000) { /* never: only the imports matter */
    GradientFill(NULL, NULL, 0, NULL, 0, 0);
    glFinish();
    gluPerspective(0, 0, 0, 0);
  }
  return 0;
}
