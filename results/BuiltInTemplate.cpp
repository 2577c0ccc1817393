// The report template, compiled into the program from res/report_template.html.
#include "results/ReportBuilder.h"

namespace wendrup {
namespace {

constexpr char kTemplate[] = {
#include "ReportTemplateData.inc"
    '\0'};

}  // namespace

ReportTemplate BuiltInReportTemplate() {
  return {TemplateStatus::Loaded, std::string_view(kTemplate, sizeof kTemplate - 1)};
}

}  // namespace wendrup
