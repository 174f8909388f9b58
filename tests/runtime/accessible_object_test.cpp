#include "accessibility/accessible_object.h"
#include "accessibility/oleacc_library.h"

#include <windows.h>

#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "combo_box.h"
#include "form.h"
#include "run_time_test.h"
#include "runtime.h"

namespace {

VARIANT Child(long id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// A BSTR getter's answer: its result and the text, freed.
struct Text {
  HRESULT result;
  std::wstring text;
  bool null;
};

Text Read(IAccessible* object, HRESULT (STDMETHODCALLTYPE IAccessible::*getter)(VARIANT, BSTR*), long child) {
  BSTR text = nullptr;
  const HRESULT result = (object->*getter)(Child(child), &text);
  Text out = {result, text ? std::wstring(text, SysStringLen(text)) : std::wstring(), text == nullptr};
  SysFreeString(text);
  return out;
}

long Number(IAccessible* object, HRESULT (STDMETHODCALLTYPE IAccessible::*getter)(VARIANT, VARIANT*), long child) {
  VARIANT value;
  VariantInit(&value);
  if ((object->*getter)(Child(child), &value) != S_OK || value.vt != VT_I4) return -1;
  return value.lVal;
}

rt::AccessibleItem Item(long role, std::wstring name, long state, std::wstring action, RECT bounds) {
  rt::AccessibleItem item;
  item.Role = role;
  item.Name = std::move(name);
  item.State = state;
  item.DefaultAction = std::move(action);
  item.Bounds = bounds;
  return item;
}

// A small window's description: a dialog with a heading, two options (one
// of them unavailable) and a path that is still empty.
struct Described {
  rt::AccessibleTree tree;
  int acted[3] = {0, 0, 0};
  std::vector<long> requested;

  Described() {
    tree.Self = Item(ROLE_SYSTEM_DIALOG, L"<3D_Zentrope>", STATE_SYSTEM_FOCUSABLE, L"", {100, 100, 400, 300});
    tree.Parts = {
        Item(ROLE_SYSTEM_STATICTEXT, L"Music", STATE_SYSTEM_READONLY, L"", {110, 110, 200, 125}),
        Item(ROLE_SYSTEM_RADIOBUTTON, L"MP3, WAV", STATE_SYSTEM_CHECKED, L"Check", {110, 130, 200, 145}),
        Item(ROLE_SYSTEM_RADIOBUTTON, L"音楽CD", STATE_SYSTEM_UNAVAILABLE, L"チェックする", {110, 150, 200, 165}),
        Item(ROLE_SYSTEM_STATICTEXT, L"", STATE_SYSTEM_READONLY, L"", {110, 170, 390, 200}),
    };
    tree.Parts[1].Act = [this] { ++acted[1]; };
    tree.Parts[2].Act = [this] { ++acted[2]; };
    tree.Parts[3].Value = L"C:\\music\\song.wav";
  }

  rt::AccessibleObject* NewObject() {
    return new rt::AccessibleObject(
        nullptr, [this] { return tree; }, [this](long child) { requested.push_back(child); });
  }
};

TEST(AccessibleObject, AnswersEachPartByItsChildIdAndTheWindowAsChildZero) {
  Described described;
  rt::AccessibleObject* object = described.NewObject();
  long count = 0;
  ASSERT_EQ(object->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 4);

  const struct {
    long child;
    long role;
    const wchar_t* name;
    long state;
    const wchar_t* action;
  } cases[] = {
      {CHILDID_SELF, ROLE_SYSTEM_DIALOG, L"<3D_Zentrope>", STATE_SYSTEM_FOCUSABLE, L""},
      {1, ROLE_SYSTEM_STATICTEXT, L"Music", STATE_SYSTEM_READONLY, L""},
      {2, ROLE_SYSTEM_RADIOBUTTON, L"MP3, WAV", STATE_SYSTEM_CHECKED, L"Check"},
      {3, ROLE_SYSTEM_RADIOBUTTON, L"音楽CD", STATE_SYSTEM_UNAVAILABLE, L"チェックする"},
      {4, ROLE_SYSTEM_STATICTEXT, L"", STATE_SYSTEM_READONLY, L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.child);
    EXPECT_EQ(Number(object, &IAccessible::get_accRole, c.child), c.role);
    EXPECT_EQ(Number(object, &IAccessible::get_accState, c.child), c.state);
    const Text name = Read(object, &IAccessible::get_accName, c.child);
    EXPECT_EQ(name.text, c.name);
    // No text is S_FALSE and no string at all, as readers expect.
    EXPECT_EQ(name.result, *c.name ? S_OK : S_FALSE);
    EXPECT_EQ(name.null, !*c.name);
    EXPECT_EQ(Read(object, &IAccessible::get_accDefaultAction, c.child).text, c.action);
    // Simple parts are answered here: no object of their own.
    if (c.child != CHILDID_SELF) {
      IDispatch* part = reinterpret_cast<IDispatch*>(1);
      EXPECT_EQ(object->get_accChild(Child(c.child), &part), S_FALSE);
      EXPECT_EQ(part, nullptr);
    }
  }
  EXPECT_EQ(Read(object, &IAccessible::get_accValue, 4).text, L"C:\\music\\song.wav");
  EXPECT_EQ(Read(object, &IAccessible::get_accValue, 1).result, S_FALSE);

  long left = 0, top = 0, width = 0, height = 0;
  ASSERT_EQ(object->accLocation(&left, &top, &width, &height, Child(2)), S_OK);
  EXPECT_EQ((std::vector<long>{left, top, width, height}), (std::vector<long>{110, 130, 90, 15}));
  object->Release();
}

TEST(AccessibleObject, RefusesChildIdsItDoesNotHave) {
  Described described;
  rt::AccessibleObject* object = described.NewObject();
  VARIANT text_id;
  VariantInit(&text_id);
  text_id.vt = VT_BSTR;
  text_id.bstrVal = nullptr;
  BSTR name = nullptr;
  for (const VARIANT& child : {Child(-1), Child(5), Child(1000), text_id}) {
    EXPECT_EQ(object->get_accName(child, &name), E_INVALIDARG);
    EXPECT_EQ(object->accDoDefaultAction(child), E_INVALIDARG);
  }
  EXPECT_EQ(name, nullptr);
  IDispatch* self = nullptr;
  EXPECT_EQ(object->get_accChild(Child(CHILDID_SELF), &self), E_INVALIDARG);
  EXPECT_EQ(object->get_accName(Child(0), nullptr), E_POINTER);
  object->Release();
}

// A reader's call only asks for the action; the window runs it later, and
// a part that is unavailable or has no action refuses.
TEST(AccessibleObject, DefaultActionsAreAskedForOnlyWhereThereIsOneToRun) {
  Described described;
  rt::AccessibleObject* object = described.NewObject();
  EXPECT_EQ(object->accDoDefaultAction(Child(2)), S_OK);
  EXPECT_EQ(object->accDoDefaultAction(Child(3)), DISP_E_MEMBERNOTFOUND);  // unavailable
  EXPECT_EQ(object->accDoDefaultAction(Child(1)), DISP_E_MEMBERNOTFOUND);  // no action
  EXPECT_EQ(object->accDoDefaultAction(Child(CHILDID_SELF)), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(described.requested, std::vector<long>{2});
  EXPECT_EQ(described.acted[2] + described.acted[1], 0);
  object->Release();
}

// Each call reads the window as it is then.
TEST(AccessibleObject, FocusHitTestAndStateFollowTheWindowAtEachCall) {
  Described described;
  rt::AccessibleObject* object = described.NewObject();
  VARIANT found;
  EXPECT_EQ(object->get_accFocus(&found), S_FALSE);
  EXPECT_EQ(found.vt, VT_EMPTY);
  described.tree.Parts[1].State |= STATE_SYSTEM_FOCUSED;
  ASSERT_EQ(object->get_accFocus(&found), S_OK);
  EXPECT_EQ(found.vt, VT_I4);
  EXPECT_EQ(found.lVal, 2);
  EXPECT_EQ(Number(object, &IAccessible::get_accState, 2), STATE_SYSTEM_CHECKED | STATE_SYSTEM_FOCUSED);

  const struct {
    long x, y;
    HRESULT result;
    VARTYPE type;
    long child;
  } points[] = {
      {150, 155, S_OK, VT_I4, 3},             // on the second option
      {110, 110, S_OK, VT_I4, 1},             // the heading's top-left pixel
      {200, 125, S_OK, VT_I4, 0},             // just past the heading: the window
      {399, 299, S_OK, VT_I4, 0},             // the window's last pixel
      {400, 150, S_FALSE, VT_EMPTY, 0},       // outside
  };
  for (const auto& p : points) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    EXPECT_EQ(object->accHitTest(p.x, p.y, &found), p.result);
    EXPECT_EQ(found.vt, p.type);
    if (found.vt == VT_I4) {
      EXPECT_EQ(found.lVal, p.child);
    }
  }
  object->Release();
}

TEST(AccessibleObject, LetsGoOfTheWindowWhenDisconnectedAndGoesWithItsLastReference) {
  auto token = std::make_shared<int>(0);
  auto* object = new rt::AccessibleObject(
      nullptr, [token] { return rt::AccessibleTree(); }, [token](long) {});
  IUnknown* unknown = nullptr;
  ASSERT_EQ(object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
  IEnumVARIANT* enumerator = nullptr;
  EXPECT_EQ(object->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&enumerator)), E_NOINTERFACE);
  EXPECT_EQ(token.use_count(), 3);

  object->Disconnect();
  EXPECT_EQ(token.use_count(), 1);
  long count = 7;
  EXPECT_EQ(object->get_accChildCount(&count), RPC_E_DISCONNECTED);
  EXPECT_EQ(object->accDoDefaultAction(Child(0)), RPC_E_DISCONNECTED);
  EXPECT_EQ(Read(object, &IAccessible::get_accName, 0).result, RPC_E_DISCONNECTED);
  EXPECT_EQ(unknown->Release(), 1u);
  EXPECT_EQ(object->Release(), 0u);
}

// A hidden form answering for itself through the run time, read through
// oleacc in the same process as a reader in another would.
class AccessibleForm : public RunTimeTest {
 protected:
  void SetUp() override {
    RunTimeTest::SetUp();
    CoInitialize(nullptr);
    form_.Border = rt::BorderStyle::None;
    form_.ShowInTaskbar = false;
    form_.AccessibleContent() = [this] {
      rt::AccessibleTree tree;
      tree.Self.Role = ROLE_SYSTEM_DIALOG;
      tree.Self.Name = L"form";
      rt::AccessibleItem option;
      option.Role = ROLE_SYSTEM_RADIOBUTTON;
      option.Name = L"None";
      option.State = (available_ ? 0 : STATE_SYSTEM_UNAVAILABLE) | (option_focused_ ? STATE_SYSTEM_FOCUSED : 0);
      option.Act = [this] { ++acted_; };
      option.TakeFocus = [this] {
        if (take_focus_) take_focus_();
      };
      tree.Parts.push_back(option);
      tree.Parts.push_back(rt::WindowPart(repeat_.ControlWindow()));
      return tree;
    };
    repeat_.SetAccessibleName(L"曲目をﾘﾋﾟｰﾄ");
    repeat_.SetText(L"7");
    form_.Load();
  }
  void TearDown() override {
    form_.Unload();
    RunTimeTest::TearDown();
    CoUninitialize();
  }

  static IAccessible* ObjectOf(HWND window, LONG object_id = OBJID_CLIENT) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(object_id), IID_IAccessible,
                                          reinterpret_cast<void**>(&object))))
      return nullptr;
    return object;
  }

  rt::Form form_{L"accessible-form"};
  rt::ComboBox repeat_{form_};
  bool available_ = true;
  bool option_focused_ = false;
  int acted_ = 0;
  std::function<void()> take_focus_;
};

// The focus events of this thread's windows, as a hook outside the windows'
// context gets them.
std::vector<std::pair<HWND, LONG>> g_focus_events;

void CALLBACK NoteFocusEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object_id, LONG child_id, DWORD, DWORD) {
  if (object_id == OBJID_CLIENT) g_focus_events.push_back({window, child_id});
}

// A part that has the focus is told once the message at hand is done, once
// however often it moved meanwhile, and only while its window has the focus.
TEST_F(AccessibleForm, TellsReadersWhichPartHasTheFocusOnceTheMessageAtHandIsDone) {
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, NoteFocusEvent,
                                       GetCurrentProcessId(), GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  SetFocus(form_.hWnd());
  ASSERT_EQ(GetFocus(), form_.hWnd());
  rt::PumpMessagesFor(0);
  g_focus_events.clear();

  option_focused_ = true;
  form_.AccessibleFocusMoved();
  form_.AccessibleFocusMoved();
  EXPECT_TRUE(g_focus_events.empty());
  rt::PumpMessagesFor(0);
  EXPECT_EQ(g_focus_events, (std::vector<std::pair<HWND, LONG>>{{form_.hWnd(), 1}}));

  // The focus gone elsewhere by then: nothing to tell.
  g_focus_events.clear();
  form_.AccessibleFocusMoved();
  SetFocus(nullptr);
  rt::PumpMessagesFor(0);
  EXPECT_TRUE(g_focus_events.empty());
  UnhookWinEvent(hook);
}

TEST_F(AccessibleForm, RunsADefaultActionFromItsMessagesAsTheWindowIsThen) {
  IAccessible* object = ObjectOf(form_.hWnd());
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(Read(object, &IAccessible::get_accName, 0).text, L"form");
  EXPECT_EQ(Read(object, &IAccessible::get_accName, 1).text, L"None");

  ASSERT_EQ(object->accDoDefaultAction(Child(1)), S_OK);
  EXPECT_EQ(acted_, 0);
  rt::PumpMessagesFor(0);
  EXPECT_EQ(acted_, 1);
  // Asked for while available, unavailable by the time it would run.
  ASSERT_EQ(object->accDoDefaultAction(Child(1)), S_OK);
  available_ = false;
  rt::PumpMessagesFor(0);
  EXPECT_EQ(acted_, 1);

  // Once the window has gone the object a reader still holds is dead.
  form_.Unload();
  long count = 0;
  EXPECT_EQ(object->get_accChildCount(&count), RPC_E_DISCONNECTED);
  object->Release();
}

// The combo box and its edit field are named by the label beside them, over
// Windows' own object, which keeps everything else.
TEST_F(AccessibleForm, TheComboBoxAndItsEditFieldCarryTheirLabelsName) {
  IAccessible* form = ObjectOf(form_.hWnd());
  ASSERT_NE(form, nullptr);
  IDispatch* part = nullptr;
  ASSERT_EQ(form->get_accChild(Child(2), &part), S_OK);
  IAccessible* combo = nullptr;
  ASSERT_EQ(part->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&combo)), S_OK);
  part->Release();
  EXPECT_EQ(Read(combo, &IAccessible::get_accName, 0).text, L"曲目をﾘﾋﾟｰﾄ");
  EXPECT_EQ(Number(combo, &IAccessible::get_accRole, 0), ROLE_SYSTEM_COMBOBOX);
  EXPECT_EQ(Read(combo, &IAccessible::get_accValue, 0).text, L"7");
  combo->Release();

  COMBOBOXINFO info = {};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(repeat_.ControlWindow(), &info));
  IAccessible* edit = ObjectOf(info.hwndItem);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(Read(edit, &IAccessible::get_accName, 0).text, L"曲目をﾘﾋﾟｰﾄ");
  EXPECT_EQ(Number(edit, &IAccessible::get_accRole, 0), ROLE_SYSTEM_TEXT);
  edit->Release();

  // Other objects of the box stay the system's.
  IAccessible* window = ObjectOf(repeat_.ControlWindow(), OBJID_WINDOW);
  if (window) {
    EXPECT_NE(Read(window, &IAccessible::get_accName, 0).text, L"曲目をﾘﾋﾟｰﾄ");
    window->Release();
  }
  form->Release();
}

// A reader lists the combo box's children as the system's object has them,
// and finds the edit field as itself, with the label's name and the text.
TEST_F(AccessibleForm, TheComboBoxListsItsChildrenWithTheEditFieldAsItself) {
  IAccessible* form = ObjectOf(form_.hWnd());
  ASSERT_NE(form, nullptr);
  IDispatch* part = nullptr;
  ASSERT_EQ(form->get_accChild(Child(2), &part), S_OK);
  IAccessible* combo = nullptr;
  ASSERT_EQ(part->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&combo)), S_OK);
  part->Release();
  IAccessible* standard = nullptr;
  ASSERT_EQ(CreateStdAccessibleObject(repeat_.ControlWindow(), OBJID_CLIENT, IID_IAccessible,
                                      reinterpret_cast<void**>(&standard)),
            S_OK);
  long count = 0, standard_count = 0;
  ASSERT_EQ(combo->get_accChildCount(&count), S_OK);
  ASSERT_EQ(standard->get_accChildCount(&standard_count), S_OK);
  EXPECT_EQ(count, standard_count);
  ASSERT_GT(count, 0);

  std::vector<VARIANT> children(count);
  long obtained = 0;
  ASSERT_EQ(AccessibleChildren(combo, 0, count, children.data(), &obtained), S_OK);
  EXPECT_EQ(obtained, count);
  int edit_fields = 0;
  for (long i = 0; i < obtained; ++i) {
    VARIANT& child = children[i];
    if (child.vt == VT_DISPATCH) {
      IAccessible* inner = nullptr;
      ASSERT_EQ(child.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&inner)), S_OK);
      EXPECT_NE(Number(inner, &IAccessible::get_accRole, 0), -1) << "a child without a role";
      if (Number(inner, &IAccessible::get_accRole, 0) == ROLE_SYSTEM_TEXT) {
        ++edit_fields;
        EXPECT_EQ(Read(inner, &IAccessible::get_accName, 0).text, L"曲目をﾘﾋﾟｰﾄ");
        EXPECT_EQ(Read(inner, &IAccessible::get_accValue, 0).text, L"7");
      }
      inner->Release();
    } else {
      ASSERT_EQ(child.vt, VT_I4);
      EXPECT_NE(Number(combo, &IAccessible::get_accRole, child.lVal), -1) << "child " << child.lVal;
    }
    VariantClear(&child);
  }
  EXPECT_EQ(edit_fields, 1);
  standard->Release();
  combo->Release();
  form->Release();
}

// A reader's focus request goes to a part that takes the focus, with that
// request alone; the rest refuse it, a bad child id as elsewhere.
TEST(AccessibleObject, MovesTheFocusOnlyToAPartThatTakesItAndOnlyWhenAskedToTakeIt) {
  Described described;
  int taken[4] = {0, 0, 0, 0};
  for (int i = 0; i < 3; ++i) described.tree.Parts[i].TakeFocus = [&taken, i] { ++taken[i]; };
  rt::AccessibleObject* object = described.NewObject();
  const struct {
    long flags;
    long child;
    HRESULT result;
    int part_taken;  // -1: none
  } cases[] = {
      {SELFLAG_TAKEFOCUS, 2, S_OK, 1},
      {SELFLAG_TAKEFOCUS, 1, S_OK, 0},
      {SELFLAG_TAKEFOCUS, 3, DISP_E_MEMBERNOTFOUND, -1},  // unavailable
      {SELFLAG_TAKEFOCUS, 4, DISP_E_MEMBERNOTFOUND, -1},  // takes no focus
      {SELFLAG_TAKEFOCUS, CHILDID_SELF, DISP_E_MEMBERNOTFOUND, -1},
      {SELFLAG_NONE, 2, DISP_E_MEMBERNOTFOUND, -1},
      {SELFLAG_TAKESELECTION, 2, DISP_E_MEMBERNOTFOUND, -1},
      {SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION, 2, DISP_E_MEMBERNOTFOUND, -1},
      {SELFLAG_EXTENDSELECTION, 2, DISP_E_MEMBERNOTFOUND, -1},
      {SELFLAG_TAKEFOCUS, 5, E_INVALIDARG, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.flags << " on " << c.child);
    int before[4];
    std::copy(std::begin(taken), std::end(taken), before);
    EXPECT_EQ(object->accSelect(c.flags, Child(c.child)), c.result);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(taken[i] - before[i], i == c.part_taken ? 1 : 0) << "part " << i;
  }
  EXPECT_TRUE(described.requested.empty());
  object->Release();
}

// While the window's top-level window is disabled (a modal dialog or a
// message box of its own is open), its parts are unavailable and do nothing,
// an action asked for before included; the system's combo box as well.
TEST_F(AccessibleForm, BehindAModalDialogEveryPartIsUnavailableAndDoesNothing) {
  int taken = 0;
  IAccessible* object = ObjectOf(form_.hWnd());
  ASSERT_NE(object, nullptr);
  IDispatch* part = nullptr;
  ASSERT_EQ(object->get_accChild(Child(2), &part), S_OK);
  IAccessible* combo = nullptr;
  ASSERT_EQ(part->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&combo)), S_OK);
  part->Release();
  option_focused_ = true;
  take_focus_ = [&taken] { ++taken; };
  const long option_state = Number(object, &IAccessible::get_accState, 1);
  EXPECT_EQ(option_state & STATE_SYSTEM_UNAVAILABLE, 0);
  EXPECT_EQ(Number(combo, &IAccessible::get_accState, 0) & STATE_SYSTEM_UNAVAILABLE, 0);
  ASSERT_EQ(object->accDoDefaultAction(Child(1)), S_OK);

  EnableWindow(form_.hWnd(), FALSE);
  rt::PumpMessagesFor(0);
  EXPECT_EQ(acted_, 0);
  EXPECT_EQ(Number(object, &IAccessible::get_accState, 1), STATE_SYSTEM_UNAVAILABLE);
  EXPECT_NE(Number(object, &IAccessible::get_accState, 0) & STATE_SYSTEM_UNAVAILABLE, 0);
  EXPECT_EQ(object->accDoDefaultAction(Child(1)), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(object->accSelect(SELFLAG_TAKEFOCUS, Child(1)), DISP_E_MEMBERNOTFOUND);
  const long combo_state = Number(combo, &IAccessible::get_accState, 0);
  EXPECT_NE(combo_state & STATE_SYSTEM_UNAVAILABLE, 0);
  EXPECT_EQ(combo_state & STATE_SYSTEM_FOCUSABLE, 0);
  EXPECT_EQ(combo->accDoDefaultAction(Child(0)), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(combo->accSelect(SELFLAG_TAKEFOCUS, Child(0)), DISP_E_MEMBERNOTFOUND);
  rt::PumpMessagesFor(0);
  EXPECT_EQ(acted_ + taken, 0);

  // Back as it was once the dialog has gone.
  EnableWindow(form_.hWnd(), TRUE);
  EXPECT_EQ(Number(object, &IAccessible::get_accState, 1), option_state);
  EXPECT_EQ(object->accSelect(SELFLAG_TAKEFOCUS, Child(1)), S_OK);
  EXPECT_EQ(taken, 1);
  combo->Release();
  object->Release();
}

// Without oleacc, or with one that lacks its functions, no object is handed
// out and nothing is called: the system answers for the windows.
TEST_F(AccessibleForm, WithoutOleaccTheObjectRequestIsAnsweredZero) {
  const rt::DllLoader loaders[] = {
      [](const wchar_t*) -> HMODULE { return nullptr; },
      [](const wchar_t*) { return GetModuleHandleW(L"kernel32.dll"); },
  };
  COMBOBOXINFO info = {};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(repeat_.ControlWindow(), &info));
  for (rt::DllLoader loader : loaders) {
    rt::SetOleaccLoader(loader);
    for (HWND window : {form_.hWnd(), repeat_.ControlWindow(), info.hwndItem}) {
      EXPECT_EQ(SendMessageW(window, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT)), 0);
    }
    EXPECT_EQ(rt::WindowAccessible(form_.hWnd(), OBJID_CLIENT), nullptr);
    EXPECT_EQ(rt::StandardAccessible(form_.hWnd(), OBJID_CLIENT), nullptr);
  }
  rt::SetOleaccLoader(nullptr);
  EXPECT_NE(SendMessageW(form_.hWnd(), WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT)), 0);
}

}  // namespace
