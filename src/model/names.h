#pragma once

#include <QString>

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
inline const QString yglbbjzk = "yglbbjzk";             ///< order of the employee categories, made by hand

} // namespace korvel::tables

/// The columns that the program knows by name.
namespace korvel::col {

// The five fixed columns of the salary table
inline const QString month = "工资日期";
inline const QString category = "员工类别";
inline const QString serial = "序号";
inline const QString name = "姓名";
inline const QString number = "员工编号";

// Standard earnings, each after its two helper columns
inline const QString title = "职务名称Y";
inline const QString title_rate = "职务工资标准Y";
inline const QString title_pay = "职务工资Y";
inline const QString post = "岗位名称Y";
inline const QString post_rate = "岗位工资标准Y";
inline const QString post_pay = "岗位工资Y";
inline const QString seniority = "工龄Y";
inline const QString seniority_rate = "工龄工资标准Y";
inline const QString seniority_pay = "工龄工资Y";
inline const QString grade = "级别Y";
inline const QString grade_rate = "级别工资标准Y";
inline const QString grade_pay = "级别工资Y";
inline const QString pieces = "生产件数Y";
inline const QString piece_rate = "每件工资标准Y";
inline const QString piece_pay = "计件工资Y";
inline const QString overtime_days = "加班天数Y";
inline const QString daily_rate = "每天工资标准Y";
inline const QString overtime_pay = "加班工资Y";
inline const QString bonus = "奖金Y";
inline const QString welfare = "福利Y";

// Salary columns that the program computes
inline const QString income_tax = "个人所得税K";
inline const QString base_pay = "底薪ZY";
inline const QString performance_pay = "绩效工资ZY";
inline const QString attendance_deduction = "考勤扣发工资ZK";
inline const QString attendance_days = "出勤天数";
inline const QString gross_pay = "应发工资";
inline const QString deductions = "扣发小计";
inline const QString net_pay = "实发工资";

// The tail of the salary table
inline const QString paid_on = "领取日期";
inline const QString signature = "领取人签字";
inline const QString bank_account = "银行账号";
inline const QString remark = "备注";

// Personal columns of the staff table
inline const QString sex = "性别";
inline const QString born = "出生年月";
inline const QString native_place = "籍贯";
inline const QString started_work = "参加工作时间";
inline const QString identity_card = "身份证号";
inline const QString education = "学历";
inline const QString telephone = "联系电话";
inline const QString messaging = "通讯号码";

/// Of the two piece-rate tables.
namespace piece {
inline const QString product = "产品名称";
inline const QString size = "规格";
inline const QString unit = "计量单位";
inline const QString pay_per_piece = "产品工资额";
inline const QString good_pieces = "合格品数量";
inline const QString hours_rating = "产品工时";
inline const QString pay_per_hour = "工时单价";
inline const QString hours_done = "完成工时数";
inline const QString pay = "计件工资";
} // namespace piece

/// Of the income-tax brackets.
namespace tax {
inline const QString level = "级别";
inline const QString allowance = "个税起征点";
inline const QString lower_bound = "工资下限";
inline const QString upper_bound = "工资上限";
inline const QString rate = "适应税率";
inline const QString quick_deduction = "速算扣除数";
} // namespace tax

/// Of the performance table and its rules.
namespace jx {
inline const QString base_pay = "底薪";
inline const QString pay = "绩效工资";
inline const QString staff_sales = "销售额";
inline const QString own_sales = "自销额";
inline const QString commission = "提成标准";
inline const QString customer_count = "用户数量";
inline const QString customers = "用户记录";
inline const QString managed_staff = "其他资料";
inline const QString post_category = "岗位类别";
inline const QString base_threshold = "底薪达标数";
inline const QString base_by_customers = "底薪按客户";
inline const QString base_by_sales = "底薪按业绩";
inline const QString base_by_growth = "底薪按新增";
inline const QString pay_threshold = "业绩达标额";
inline const QString pay_by_sales = "绩效按业绩";
inline const QString pay_by_growth = "绩效按新增";
inline const QString pay_by_customers = "绩效按客户";
inline const QString idle_months = "无业绩月数";
} // namespace jx

/// Of the grids that show the two memo lists.
namespace memo {
inline const QString customer = "客户名称";
inline const QString address = "客户地址";
inline const QString trade = "经营范围";
inline const QString post = "工作岗位";
inline const QString sales = "销售额";
} // namespace memo

/// Of the attendance table, its rules and its log.
namespace kq {
inline const QString overtime_pay = "加班工资";
inline const QString deduction = "考勤扣发";
inline const QString absence_deduction = "旷工扣发";
inline const QString personal_leave_deduction = "事假扣发";
inline const QString sick_leave_deduction = "病假扣发";
inline const QString late_deduction = "迟到扣发";
inline const QString early_deduction = "早退扣发";
inline const QString breach_deduction = "违纪扣发";
inline const QString absence_hours = "旷工小时数";
inline const QString overtime_hours = "加班小时数";
inline const QString personal_leave_hours = "事假小时数";
inline const QString sick_leave_hours = "病假小时数";
inline const QString late_count = "迟到次数";
inline const QString early_count = "早退次数";
inline const QString breach_count = "纪律次数";
inline const QString full_days = "满勤天数";
inline const QString daily_hours = "每天小时数";
inline const QString overtime_percent = "加班标准";
inline const QString personal_leave_percent = "事假标准";
inline const QString sick_leave_percent = "病假标准";
inline const QString recorded_day = "记录日期";
inline const QString recorded_at = "记录时间";
} // namespace kq

} // namespace korvel::col
