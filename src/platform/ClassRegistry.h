// Classes that can be made by name, as the module registers its table form at load.
#pragma once

#include <functional>
#include <string>

class QWidget;

using TWidgetClass = std::function<QWidget*()>;  // makes a new instance with no owner

void RegisterWidgetClass(const std::string& Name, TWidgetClass Make);
// The class registered under Name, or an empty function.
TWidgetClass FindWidgetClass(const std::string& Name);
