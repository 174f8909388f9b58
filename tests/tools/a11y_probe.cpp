// Reads a window's accessible tree as a screen reader does, through Active
// Accessibility from another process, for the end-to-end scripts.
// Exit code 0 on success, 1 when the window or the object was not found or
// did not answer, 2 on bad usage.
//   a11y_probe tree TITLE TIMEOUT_MS      the tree of the top-level window
//                                         titled TITLE, once it exists: one
//                                         line per object, indented two
//                                         spaces a level,
//                                         "role | name | states | default action | value"
//   a11y_probe do TITLE NAME TIMEOUT_MS   calls accDoDefaultAction on the
//                                         first object named NAME, in the
//                                         tree's order (NAME as UTF-8 hex
//                                         after "hex:" for other than ASCII)
//   a11y_probe select TITLE NAME TIMEOUT_MS
//                                         calls accSelect(SELFLAG_TAKEFOCUS)
//                                         on the first object named NAME
//   a11y_probe events TITLE MS [UNTIL]    for MS milliseconds, or until a
//                                         line holds UNTIL (given as NAME
//                                         is; exit code 1 if none did),
//                                         the focus and state-change events
//                                         of the window's process as a
//                                         reader gets them, one line each,
//                                         "focus|state: role | name | states | ..."
//                                         after a line "listening"
// Text is printed as UTF-8, whatever the ANSI code page.
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Deep enough for any dialog; a cycle in a broken tree stops here.
const int kMaxDepth = 8;

struct RoleName {
  long role;
  const char* name;
};

// The names Windows gives these roles in English, fixed so that the output
// does not follow the system's language.
const RoleName kRoles[] = {
    {ROLE_SYSTEM_WINDOW, "window"},         {ROLE_SYSTEM_CLIENT, "client"},
    {ROLE_SYSTEM_DIALOG, "dialog"},         {ROLE_SYSTEM_GROUPING, "grouping"},
    {ROLE_SYSTEM_STATICTEXT, "text"},       {ROLE_SYSTEM_LINK, "link"},
    {ROLE_SYSTEM_PUSHBUTTON, "push button"}, {ROLE_SYSTEM_RADIOBUTTON, "radio button"},
    {ROLE_SYSTEM_CHECKBUTTON, "check box"}, {ROLE_SYSTEM_COMBOBOX, "combo box"},
    {ROLE_SYSTEM_TEXT, "editable text"},    {ROLE_SYSTEM_LIST, "list"},
    {ROLE_SYSTEM_LISTITEM, "list item"},    {ROLE_SYSTEM_GRAPHIC, "graphic"},
    {ROLE_SYSTEM_SCROLLBAR, "scroll bar"},  {ROLE_SYSTEM_TITLEBAR, "title bar"},
};

struct StateName {
  long state;
  const char* name;
};

const StateName kStates[] = {
    {STATE_SYSTEM_UNAVAILABLE, "unavailable"}, {STATE_SYSTEM_SELECTED, "selected"},
    {STATE_SYSTEM_FOCUSED, "focused"},         {STATE_SYSTEM_PRESSED, "pressed"},
    {STATE_SYSTEM_CHECKED, "checked"},         {STATE_SYSTEM_READONLY, "read-only"},
    {STATE_SYSTEM_DEFAULT, "default"},         {STATE_SYSTEM_HOTTRACKED, "hot-tracked"},
    {STATE_SYSTEM_EXPANDED, "expanded"},       {STATE_SYSTEM_COLLAPSED, "collapsed"},
    {STATE_SYSTEM_INVISIBLE, "invisible"},     {STATE_SYSTEM_OFFSCREEN, "offscreen"},
    {STATE_SYSTEM_FOCUSABLE, "focusable"},     {STATE_SYSTEM_SELECTABLE, "selectable"},
    {STATE_SYSTEM_LINKED, "linked"},           {STATE_SYSTEM_HASPOPUP, "has-popup"},
};

std::string Utf8(const wchar_t* text) {
  if (!text || !*text) return std::string();
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
  out.resize(size - 1);
  return out;
}

std::string FromHex(const char* hex) {
  std::string out;
  for (const char* c = hex; c[0] && c[1]; c += 2) {
    const char pair[3] = {c[0], c[1], 0};
    out.push_back(static_cast<char>(std::strtoul(pair, nullptr, 16)));
  }
  return out;
}

// A name given on the command line: UTF-8 hex after "hex:", plain ASCII
// otherwise (the command line goes through the ANSI code page).
std::string Argument(const char* text) {
  return std::strncmp(text, "hex:", 4) == 0 ? FromHex(text + 4) : std::string(text);
}

VARIANT ChildId(long id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// A text property read through one of IAccessible's BSTR getters.
template <class Getter>
std::string TextOf(IAccessible* object, long child, Getter getter) {
  BSTR text = nullptr;
  if (FAILED((object->*getter)(ChildId(child), &text)) || !text) return std::string();
  std::string out = Utf8(text);
  SysFreeString(text);
  return out;
}

std::string RoleOf(IAccessible* object, long child) {
  VARIANT role;
  VariantInit(&role);
  if (FAILED(object->get_accRole(ChildId(child), &role))) return "(no role)";
  if (role.vt != VT_I4) {
    VariantClear(&role);
    return "(role not a number)";
  }
  for (const RoleName& known : kRoles)
    if (known.role == role.lVal) return known.name;
  return "role " + std::to_string(role.lVal);
}

std::string StatesOf(IAccessible* object, long child) {
  VARIANT state;
  VariantInit(&state);
  if (FAILED(object->get_accState(ChildId(child), &state)) || state.vt != VT_I4) return "(no state)";
  std::string out;
  for (const StateName& known : kStates) {
    if (!(state.lVal & known.state)) continue;
    if (!out.empty()) out += ' ';
    out += known.name;
  }
  return out.empty() ? "normal" : out;
}

// One object of the tree: an IAccessible and a child id inside it.
struct Node {
  IAccessible* object;
  long child;
  int depth;
};

std::string Describe(const Node& node) {
  return RoleOf(node.object, node.child) + " | " + TextOf(node.object, node.child, &IAccessible::get_accName) +
         " | " + StatesOf(node.object, node.child) + " | " +
         TextOf(node.object, node.child, &IAccessible::get_accDefaultAction) + " | " +
         TextOf(node.object, node.child, &IAccessible::get_accValue);
}

// Every object under `object` (itself first), depth first in the order its
// children are given. The IAccessible pointers stay referenced in `held`.
void Walk(IAccessible* object, int depth, std::vector<Node>& nodes, std::vector<IAccessible*>& held) {
  nodes.push_back({object, CHILDID_SELF, depth});
  long count = 0;
  if (depth >= kMaxDepth || FAILED(object->get_accChildCount(&count)) || count <= 0) return;
  std::vector<VARIANT> children(count);
  long obtained = 0;
  if (FAILED(AccessibleChildren(object, 0, count, children.data(), &obtained))) return;
  for (long i = 0; i < obtained; ++i) {
    VARIANT& child = children[i];
    if (child.vt == VT_I4) {
      nodes.push_back({object, child.lVal, depth + 1});
    } else if (child.vt == VT_DISPATCH && child.pdispVal) {
      IAccessible* inner = nullptr;
      if (SUCCEEDED(child.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&inner)))) {
        held.push_back(inner);
        Walk(inner, depth + 1, nodes, held);
      }
    }
    VariantClear(&child);
  }
}

HWND WaitWindow(const char* title, DWORD timeout_ms) {
  const DWORD start = GetTickCount();
  for (;;) {
    HWND window = FindWindowA(nullptr, title);
    if (window && IsWindowVisible(window)) return window;
    if (GetTickCount() - start >= timeout_ms) return nullptr;
    Sleep(20);
  }
}

IAccessible* ClientObject(HWND window) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&object))))
    return nullptr;
  return object;
}

int PrintTree(HWND window) {
  IAccessible* root = ClientObject(window);
  if (!root) return 1;
  std::vector<Node> nodes;
  std::vector<IAccessible*> held;
  Walk(root, 0, nodes, held);
  for (const Node& node : nodes) std::printf("%*s%s\n", node.depth * 2, "", Describe(node).c_str());
  for (IAccessible* object : held) object->Release();
  root->Release();
  return 0;
}

// accDoDefaultAction, or accSelect with SELFLAG_TAKEFOCUS, on the first
// object named `name`; prints the call's result.
int ActOn(HWND window, const std::string& name, bool take_focus) {
  IAccessible* root = ClientObject(window);
  if (!root) return 1;
  std::vector<Node> nodes;
  std::vector<IAccessible*> held;
  Walk(root, 0, nodes, held);
  int result = 1;
  for (const Node& node : nodes) {
    if (TextOf(node.object, node.child, &IAccessible::get_accName) != name) continue;
    const HRESULT done = take_focus ? node.object->accSelect(SELFLAG_TAKEFOCUS, ChildId(node.child))
                                    : node.object->accDoDefaultAction(ChildId(node.child));
    std::printf("result=0x%08lx\n", static_cast<unsigned long>(done));
    result = SUCCEEDED(done) ? 0 : 1;
    break;
  }
  for (IAccessible* object : held) object->Release();
  root->Release();
  return result;
}

struct Event {
  DWORD event;
  HWND window;
  LONG object_id;
  LONG child_id;
};

// Filled by the hook, read out in order by the loop.
std::vector<Event> g_events;

// NOTE: reading an object sends the window a message and waits; while it
// waits, the next event's hook runs inside it. Events are only noted here
// and read one after another, in the order they came.
void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object_id, LONG child_id, DWORD, DWORD) {
  g_events.push_back({event, window, object_id, child_id});
}

// A reader's view of an event: the object it names, read at once; the line
// printed.
std::string PrintEvent(const Event& event) {
  IAccessible* object = nullptr;
  VARIANT child;
  VariantInit(&child);
  if (FAILED(AccessibleObjectFromEvent(event.window, event.object_id, event.child_id, &object, &child)) || !object)
    return std::string();
  const Node node = {object, child.vt == VT_I4 ? child.lVal : CHILDID_SELF, 0};
  const std::string line = std::string(event.event == EVENT_OBJECT_FOCUS ? "focus" : "state") + ": " + Describe(node);
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  object->Release();
  return line;
}

int ListenToEvents(HWND window, DWORD milliseconds, const std::string& until) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_STATECHANGE, nullptr, OnEvent, process, 0,
                                       WINEVENT_OUTOFCONTEXT);
  if (!hook) return 1;
  std::printf("listening\n");
  std::fflush(stdout);
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < milliseconds) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    // Events that come while one is read are appended and read in turn.
    for (size_t i = 0; i < g_events.size(); ++i) {
      const Event event = g_events[i];
      if (event.event != EVENT_OBJECT_FOCUS && event.event != EVENT_OBJECT_STATECHANGE) continue;
      const std::string line = PrintEvent(event);
      if (!until.empty() && line.find(until) != std::string::npos) {
        UnhookWinEvent(hook);
        return 0;
      }
    }
    g_events.clear();
  }
  UnhookWinEvent(hook);
  return until.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool tree = argc == 4 && std::strcmp(argv[1], "tree") == 0;
  const bool select = argc == 5 && std::strcmp(argv[1], "select") == 0;
  const bool act = (argc == 5 && std::strcmp(argv[1], "do") == 0) || select;
  const bool events = (argc == 4 || argc == 5) && std::strcmp(argv[1], "events") == 0;
  if (!tree && !act && !events) {
    std::fprintf(stderr,
                 "usage: a11y_probe tree TITLE TIMEOUT_MS | do|select TITLE NAME TIMEOUT_MS | events TITLE MS [UNTIL]\n");
    return 2;
  }
  HWND window = WaitWindow(argv[2], events ? 10000 : std::strtoul(argv[tree ? 3 : 4], nullptr, 0));
  if (!window) return 1;
  CoInitialize(nullptr);
  int result = 1;
  if (tree) {
    result = PrintTree(window);
  } else if (events) {
    result = ListenToEvents(window, std::strtoul(argv[3], nullptr, 0), argc == 5 ? Argument(argv[4]) : std::string());
  } else {
    result = ActOn(window, Argument(argv[3]), select);
  }
  CoUninitialize();
  return result;
}
