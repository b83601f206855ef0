/*
 * Sets up the shared PayListWindow for the bank list: the base class receives the texts, the
 * report name, the widths and the functions that make list and sheet, and nothing is added to its
 * behaviour.
 */
#include "printing/gzdyyhzh.h"

#include "printing/pay_lists.h"
#include "ui/export_steps.h"

namespace korvel {

gzdyyhzh::gzdyyhzh(const Context& context)
    : PayListWindow(context, {.name = "gzdyyhzh",
                              .caption = "打印",
                              .heading = "银行账号打印",
                              .title = "份银行账号明细表",
                              .report = "yhry_dyb",
                              .export_question = export_table_question,
                              .make_list = bank_list,
                              .make_sheet = bank_sheet,
                              .widths = {60, 140},
                              .window_width = 780})
{
}

} // namespace korvel
