#pragma once

#include "steps.h"

// Each floor reads the cells that its step needs, once, and writes those that the step changes, in one
// transaction. It computes nothing and keeps nothing.
namespace korvel::floors {

Trial settled_month(Floor& floor);
Trial changed_month(Floor& floor);
Trial batch_tax(Floor& floor);
Trial one_item(Floor& floor);
Trial attendance_day(Floor& floor);
Trial attendance_pay(Floor& floor);
Trial new_month(Floor& floor);
Trial year_view(Floor& floor);
Trial re_layout(Floor& floor);
Trial table_export(Floor& floor);
Trial row_workbooks(Floor& floor);
Trial modified_employee(Floor& floor);
Trial query_print_categories(Floor& floor);
Trial data_folder_layout(Floor& floor);

} // namespace korvel::floors
