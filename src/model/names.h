#pragma once

#include <QString>
#include <QStringList>

/// The stored tables.
namespace korvel::tables {

inline const QString korvelgz = "korvelgz";             ///< salaries: one row for each employee and month
inline const QString korvelry = "korvelry";             ///< staff
inline const QString korvygcd = "korvygcd";             ///< staff archive, former employees included
inline const QString dengluma = "dengluma";             ///< settings: password, employer, switches
inline const QString gzxmgsxz = "gzxmgsxz";             ///< print formats, the chosen one marked
inline const QString gr_sds = "gr_sds";                 ///< income-tax brackets
inline const QString grsds_xmjz = "grsds_xmjz";         ///< remembered choice of taxable items
inline const QString grsds_ygjz = "grsds_ygjz";         ///< remembered choice of taxed employees
inline const QString cpjjgzzk = "cpjjgzzk";             ///< piece-rate pay by good pieces
inline const QString gsjjgzzk = "gsjjgzzk";             ///< piece-rate pay by working hours
inline const QString jx_gzzk = "jx_gzzk";               ///< performance of each employee and month
inline const QString jx_jcsj = "jx_jcsj";               ///< performance rules of each post category
inline const QString kq_gzzk = "kq_gzzk";               ///< attendance of each employee and month
inline const QString kq_jcsj = "kq_jcsj";               ///< attendance rules of each employee category
inline const QString kq_sfjlzk = "kq_sfjlzk";           ///< log of the days on which attendance was recorded
inline const QString opened_payouts = "opened_payouts"; ///< the months whose pay-out list has been opened
inline const QString worked_months = "worked_months";   ///< those whose performance rows may be out of order
inline const QString yglbbjzk = "yglbbjzk";             ///< order of the employee categories, made by hand

} // namespace korvel::tables

/// The columns that the program knows by name. As literals they are copied without counting references.
namespace korvel::col {

using Qt::StringLiterals::operator""_s;

// The five fixed columns of the salary table
inline const QString month = u"工资日期"_s;
inline const QString category = u"员工类别"_s;
inline const QString serial = u"序号"_s;
inline const QString name = u"姓名"_s;
inline const QString number = u"员工编号"_s;

// Standard earnings, each after its two helper columns
inline const QString title = u"职务名称Y"_s;
inline const QString title_rate = u"职务工资标准Y"_s;
inline const QString title_pay = u"职务工资Y"_s;
inline const QString post = u"岗位名称Y"_s;
inline const QString post_rate = u"岗位工资标准Y"_s;
inline const QString post_pay = u"岗位工资Y"_s;
inline const QString seniority = u"工龄Y"_s;
inline const QString seniority_rate = u"工龄工资标准Y"_s;
inline const QString seniority_pay = u"工龄工资Y"_s;
inline const QString grade = u"级别Y"_s;
inline const QString grade_rate = u"级别工资标准Y"_s;
inline const QString grade_pay = u"级别工资Y"_s;
inline const QString pieces = u"生产件数Y"_s;
inline const QString piece_rate = u"每件工资标准Y"_s;
inline const QString piece_pay = u"计件工资Y"_s;
inline const QString overtime_days = u"加班天数Y"_s;
inline const QString daily_rate = u"每天工资标准Y"_s;
inline const QString overtime_pay = u"加班工资Y"_s;
inline const QString bonus = u"奖金Y"_s;
inline const QString welfare = u"福利Y"_s;

// Salary columns that the program computes
inline const QString income_tax = u"个人所得税K"_s;
inline const QString base_pay = u"底薪ZY"_s;
inline const QString performance_pay = u"绩效工资ZY"_s;
inline const QString attendance_deduction = u"考勤扣发工资ZK"_s;
inline const QString attendance_days = u"出勤天数"_s;
inline const QString gross_pay = u"应发工资"_s;
inline const QString deductions = u"扣发小计"_s;
inline const QString net_pay = u"实发工资"_s;

// The tail of the salary table
inline const QString paid_on = u"领取日期"_s;
inline const QString signature = u"领取人签字"_s;
inline const QString bank_account = u"银行账号"_s;
inline const QString remark = u"备注"_s;

// Personal columns of the staff table
inline const QString sex = u"性别"_s;
inline const QString born = u"出生年月"_s;
inline const QString native_place = u"籍贯"_s;
inline const QString started_work = u"参加工作时间"_s;
inline const QString identity_card = u"身份证号"_s;
inline const QString education = u"学历"_s;
inline const QString telephone = u"联系电话"_s;
inline const QString messaging = u"通讯号码"_s;

/// Of the two piece-rate tables.
namespace piece {
inline const QString product = u"产品名称"_s;
inline const QString size = u"规格"_s;
inline const QString unit = u"计量单位"_s;
inline const QString pay_per_piece = u"产品工资额"_s;
inline const QString good_pieces = u"合格品数量"_s;
inline const QString hours_rating = u"产品工时"_s;
inline const QString pay_per_hour = u"工时单价"_s;
inline const QString hours_done = u"完成工时数"_s;
inline const QString pay = u"计件工资"_s;
} // namespace piece

/// Of the income-tax brackets.
namespace tax {
inline const QString level = u"级别"_s;
inline const QString allowance = u"个税起征点"_s;
inline const QString lower_bound = u"工资下限"_s;
inline const QString upper_bound = u"工资上限"_s;
inline const QString rate = u"适应税率"_s;
inline const QString quick_deduction = u"速算扣除数"_s;
} // namespace tax

/// Of the print formats.
namespace format {
inline const QString description = u"格式说明"_s;
inline const QString mark = u"格式选择"_s;
} // namespace format

/// The one column of the category order `yglbbjzk`.
inline const QString category_name = u"类别名称"_s;

/// Of the remembered choices of the batch income tax, `grsds_xmjz` and `grsds_ygjz`.
namespace taxed {
inline const QString item = u"工资项目"_s;
inline const QString ticked = u"请选择"_s;
} // namespace taxed

/// Of the performance table and its rules.
namespace jx {
inline const QString base_pay = u"底薪"_s;
inline const QString pay = u"绩效工资"_s;
inline const QString staff_sales = u"销售额"_s;
inline const QString own_sales = u"自销额"_s;
inline const QString commission = u"提成标准"_s;
inline const QString customer_count = u"用户数量"_s;
inline const QString customers = u"用户记录"_s;
inline const QString managed_staff = u"其他资料"_s;
inline const QString post_category = u"岗位类别"_s;
inline const QString base_threshold = u"底薪达标数"_s;
inline const QString base_by_customers = u"底薪按客户"_s;
inline const QString base_by_sales = u"底薪按业绩"_s;
inline const QString base_by_growth = u"底薪按新增"_s;
inline const QString pay_threshold = u"业绩达标额"_s;
inline const QString pay_by_sales = u"绩效按业绩"_s;
inline const QString pay_by_growth = u"绩效按新增"_s;
inline const QString pay_by_customers = u"绩效按客户"_s;
inline const QString idle_months = u"无业绩月数"_s;
} // namespace jx

/// Of the grids that show the two memo lists.
namespace memo {
inline const QString customer = u"客户名称"_s;
inline const QString address = u"客户地址"_s;
inline const QString trade = u"经营范围"_s;
inline const QString post = u"工作岗位"_s;
inline const QString sales = u"销售额"_s;
} // namespace memo

/// Of the attendance table, its rules and its log.
namespace kq {
inline const QString overtime_pay = u"加班工资"_s;
inline const QString deduction = u"考勤扣发"_s;
inline const QString absence_deduction = u"旷工扣发"_s;
inline const QString personal_leave_deduction = u"事假扣发"_s;
inline const QString sick_leave_deduction = u"病假扣发"_s;
inline const QString late_deduction = u"迟到扣发"_s;
inline const QString early_deduction = u"早退扣发"_s;
inline const QString breach_deduction = u"违纪扣发"_s;
inline const QString absence_hours = u"旷工小时数"_s;
inline const QString overtime_hours = u"加班小时数"_s;
inline const QString personal_leave_hours = u"事假小时数"_s;
inline const QString sick_leave_hours = u"病假小时数"_s;
inline const QString late_count = u"迟到次数"_s;
inline const QString early_count = u"早退次数"_s;
inline const QString breach_count = u"纪律次数"_s;
inline const QString full_days = u"满勤天数"_s;
inline const QString daily_hours = u"每天小时数"_s;
inline const QString overtime_percent = u"加班标准"_s;
inline const QString personal_leave_percent = u"事假标准"_s;
inline const QString sick_leave_percent = u"病假标准"_s;
inline const QString recorded_day = u"记录日期"_s;
inline const QString recorded_at = u"记录时间"_s;
} // namespace kq

} // namespace korvel::col
