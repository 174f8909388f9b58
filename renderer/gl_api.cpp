#include "gl_api.h"

#include "system_dll.h"

GlApi g_gl;

namespace {

template <typename Function>
bool Take(HMODULE module, const char* name, Function& slot) {
  slot = SystemDllFunction<Function>(module, name);
  return slot != nullptr;
}

}  // namespace

bool LoadGlApiFrom(HMODULE opengl, HMODULE glu, GlApi& api) {
  GlApi loaded;
  const bool complete =
      Take(opengl, "glViewport", loaded.Viewport) && Take(opengl, "glMatrixMode", loaded.MatrixMode) &&
      Take(opengl, "glLoadIdentity", loaded.LoadIdentity) && Take(opengl, "glShadeModel", loaded.ShadeModel) &&
      Take(opengl, "glClearColor", loaded.ClearColor) && Take(opengl, "glClearDepth", loaded.ClearDepth) &&
      Take(opengl, "glEnable", loaded.Enable) && Take(opengl, "glDepthFunc", loaded.DepthFunc) &&
      Take(opengl, "glHint", loaded.Hint) && Take(glu, "gluPerspective", loaded.Perspective) &&
      Take(opengl, "glClear", loaded.Clear) && Take(opengl, "glTranslatef", loaded.Translatef) &&
      Take(opengl, "glRotatef", loaded.Rotatef) && Take(opengl, "glPointSize", loaded.PointSize) &&
      Take(opengl, "glBegin", loaded.Begin) && Take(opengl, "glColor3f", loaded.Color3f) &&
      Take(opengl, "glVertex3f", loaded.Vertex3f) && Take(opengl, "glEnd", loaded.End) &&
      Take(opengl, "wglCreateContext", loaded.CreateContext) &&
      Take(opengl, "wglMakeCurrent", loaded.MakeCurrent) &&
      Take(opengl, "wglDeleteContext", loaded.DeleteContext) &&
      Take(opengl, "wglGetProcAddress", loaded.GetProcAddress);
  if (complete) api = loaded;
  return complete;
}

bool LoadGlApi(GlApi& api) {
  return LoadGlApiFrom(LoadSystemDll(L"opengl32.dll"), LoadSystemDll(L"glu32.dll"), api);
}
