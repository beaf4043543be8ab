// Classes that can be made by name, as the module registers its table form at load. Names match without
// regard to case; registering a name again replaces the earlier class.
#pragma once

#include <functional>
#include <string>

class QWidget;

using TWidgetClass = std::function<QWidget*()>; // makes a new instance with no owner

void RegisterWidgetClass(const std::string& Name, TWidgetClass Make);
// Forgets the class, as a module does before it is unloaded.
void UnregisterWidgetClass(const std::string& Name);
// The class registered under Name, or an empty function.
TWidgetClass FindWidgetClass(const std::string& Name);
