/*
 * Configures PayListWindow for the withheld income tax: tax_list and tax_sheet supply the content,
 * the other fields its texts and sizes, and whatever the window does comes from the base class.
 */
#include "printing/gzsdsbbdy.h"

#include "printing/pay_lists.h"
#include "ui/export_steps.h"

namespace korvel {

gzsdsbbdy::gzsdsbbdy(const Context& context)
    : PayListWindow(context, {.name = "gzsdsbbdy",
                              .caption = "代扣代缴所得税打印",
                              .heading = "代扣代缴所得税打印",
                              .title = "份代扣代缴个人所得税明细表",
                              .report = "sdsry_dyb",
                              .export_question = export_this_table_question,
                              .make_list = tax_list,
                              .make_sheet = tax_sheet,
                              .widths = {40, 110},
                              .window_width = 920})
{
}

} // namespace korvel
