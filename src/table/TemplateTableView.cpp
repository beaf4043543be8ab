#include "table/TemplateTableView.h"
