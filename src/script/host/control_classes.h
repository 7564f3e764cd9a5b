// The component and control classes the fixed variables are typed with
// (TComponent, TControl, TWinControl, TApplication, TForm, TEdit, TMemo,
// TSpeedButton, TImage), each over its Qt object's proxy. They hold the
// members the window's objects serve; the Controls, StdCtrls and Forms
// units declare them in full in their place.
//
// TComponent stands for any Qt object: its Owner is the Qt parent, its
// Components the children that are components (made by a script, or
// registered by the host as surfaces).
#pragma once

#include "pascal/pascal.h"

class QObject;

namespace vx::script {

// Marks `object` as a component, so that its owner lists it among its
// Components and FindComponent finds it by its Name.
void markComponent(QObject* object);

// TNotifyEvent and the classes above.
void registerWindowControls(pascal::Engine& engine);

}  // namespace vx::script
