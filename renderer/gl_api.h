// The GL, GLU and WGL functions the renderer calls, taken from the system
// folder's opengl32.dll and glu32.dll: the renderer imports neither, so a DLL
// of either name beside it is never loaded. The renderer calls them through
// g_gl; a test may put recorders in its members.
#pragma once

#include <windows.h>
#include <GL/gl.h>

struct GlApi {
  // The projection and the fixed state (opengl32).
  void(APIENTRY* Viewport)(GLint x, GLint y, GLsizei width, GLsizei height) = nullptr;
  void(APIENTRY* MatrixMode)(GLenum mode) = nullptr;
  void(APIENTRY* LoadIdentity)() = nullptr;
  void(APIENTRY* ShadeModel)(GLenum mode) = nullptr;
  void(APIENTRY* ClearColor)(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) = nullptr;
  void(APIENTRY* ClearDepth)(GLclampd depth) = nullptr;
  void(APIENTRY* Enable)(GLenum capability) = nullptr;
  void(APIENTRY* DepthFunc)(GLenum function) = nullptr;
  void(APIENTRY* Hint)(GLenum target, GLenum mode) = nullptr;
  // gluPerspective (glu32).
  void(APIENTRY* Perspective)(GLdouble fovy, GLdouble aspect, GLdouble z_near, GLdouble z_far) = nullptr;
  // A frame (opengl32).
  void(APIENTRY* Clear)(GLbitfield mask) = nullptr;
  void(APIENTRY* Translatef)(GLfloat x, GLfloat y, GLfloat z) = nullptr;
  void(APIENTRY* Rotatef)(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) = nullptr;
  void(APIENTRY* PointSize)(GLfloat size) = nullptr;
  void(APIENTRY* Begin)(GLenum mode) = nullptr;
  void(APIENTRY* Color3f)(GLfloat red, GLfloat green, GLfloat blue) = nullptr;
  void(APIENTRY* Vertex3f)(GLfloat x, GLfloat y, GLfloat z) = nullptr;
  void(APIENTRY* End)() = nullptr;
  // The context (wgl*, in opengl32).
  HGLRC(WINAPI* CreateContext)(HDC dc) = nullptr;
  BOOL(WINAPI* MakeCurrent)(HDC dc, HGLRC context) = nullptr;
  BOOL(WINAPI* DeleteContext)(HGLRC context) = nullptr;
  // The driver's extension functions (wglGetProcAddress, in opengl32).
  PROC(WINAPI* GetProcAddress)(LPCSTR name) = nullptr;
};

extern GlApi g_gl;

// Fills api from opengl32.dll and glu32.dll of the system folder, loading
// them for the life of the process. False, with api as it was, when a DLL
// or one of the functions cannot be had.
bool LoadGlApi(GlApi& api);

// The same from modules already loaded (null for one that is missing).
bool LoadGlApiFrom(HMODULE opengl, HMODULE glu, GlApi& api);
