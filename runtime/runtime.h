// The host's form-and-control run time: a lean layer over Win32 with forms,
// windowless and windowed controls, timers, user controls, value conversions
// and the ignore-errors mode.
//
// A form is a class derived from rt::Form. Its controls are members built
// with the form (or a picture box) as their parent; their windows come to
// exist when the form is loaded. Events of the form are virtual functions,
// events of controls are std::function members:
//
//   class Zentrope_X : public rt::Form {
//    public:
//     Zentrope_X() : rt::Form(L"Caption") {
//       Border = rt::BorderStyle::FixedSingle;
//       Timer1.Tick = [this] { Timer1_Timer(); };
//       lbl.Move(120, 120, 1000, 195);           // in the form's scale (twips)
//       lbl.Click = [this] { Unload(); };
//     }
//    protected:
//     void OnLoad() override { ... }              // window exists, still hidden
//     void OnQueryUnload(bool& cancel, rt::UnloadMode mode) override { ... }
//     void OnUnload(bool& cancel) override { ... }
//    private:
//     void Timer1_Timer();
//     rt::Timer Timer1{*this, 500, true};         // interval ms, enabled
//     rt::Label lbl{*this, L"text"};
//   };
//
// X.Load() makes the window hidden and runs OnLoad; X.Show(true) shows it
// modally; X.Unload() runs OnQueryUnload, OnUnload, then destroys it. The
// program's WinMain is `return rt::RunProgram(Main);`: the process lives while
// a form is loaded, and rt::EndProcess() ends it at once.
//
// A user control derives from rt::UserControl and is a member of its form or
// picture box. It reads its stored values in OnReadProperties (when the form
// stored any) when its window is made, draws on its surface (hDC, Line,
// Refresh), gets OnResize, OnMouseDown/Move/Up and
// OnGotFocus/OnLostFocus, and reports changes with PropertyChanged:
//
//   void OnReadProperties(const rt::PropertyBag& bag) override {
//     enabled_ = rt::ValueToBool(bag.ReadProperty(L"Enabled", true));
//   }
//   void OnWriteProperties(rt::PropertyBag& bag) override {
//     bag.WriteProperty(L"Enabled", enabled_, true);  // left out when true
//   }
//
// Routines in the ignore-errors mode run each statement through
// rt::SkipOnError([&] { ... }); failing run-time operations (conversions,
// StartProgram, OpenForReadingOrFail, ...) throw rt::Error.
#pragma once

#include "ansi.h"
#include "application.h"
#include "combo_box.h"
#include "container.h"
#include "conversions.h"
#include "environment.h"
#include "errors.h"
#include "font.h"
#include "form.h"
#include "image.h"
#include "label.h"
#include "picture.h"
#include "picture_box.h"
#include "property_bag.h"
#include "shape.h"
#include "timer.h"
#include "user_control.h"
