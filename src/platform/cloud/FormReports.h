#pragma once

#include "platform/Reports.h"

namespace lumarix {

/// Hands a report in as a web form of one field.
class FormReports final : public Reports {
public:
    Future<HttpResponse> Submit(const std::string& endpoint, const std::string& summary) override;
};

}  // namespace lumarix
