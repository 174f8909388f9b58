/* Imports one function of each DLL that the tests plant, as the programs once
 * did: run beside the plants, it shows that they are loaded and write their
 * markers. It calls none of them and ends with 0. */
#include <windows.h>
#include <mmsystem.h>
#include <GL/gl.h>
#include <GL/glu.h>

int main(int argc, char** argv) {
  (void)argv;
  if (argc > 1000) {  /* never: only the imports matter */
    mciSendStringA("", NULL, 0, NULL);
    GradientFill(NULL, NULL, 0, NULL, 0, 0);
    glFinish();
    gluPerspective(0, 0, 0, 0);
  }
  return 0;
}
