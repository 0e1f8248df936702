/*
 * Wires the whole demo service together: one call hands the same server and the same state to each
 * feature's registrar. Since the features share that one DemoState, a record or session changed
 * through one of them is what the others read next. No route is defined here, and nothing is
 * returned or checked.
 */
#include "demo/demo_routes.h"

#include "demo/announcement_routes.h"
#include "demo/asset_routes.h"
#include "demo/auth_routes.h"
#include "demo/bank_account_routes.h"
#include "demo/communication_routes.h"
#include "demo/console_routes.h"
#include "demo/dues_routes.h"
#include "demo/employee_calendar_routes.h"
#include "demo/employee_routes.h"
#include "demo/expense_routes.h"
#include "demo/finance_routes.h"
#include "demo/health_routes.h"
#include "demo/notification_routes.h"
#include "demo/office_routes.h"
#include "demo/operations_summary_routes.h"
#include "demo/payment_routes.h"
#include "demo/people_routes.h"
#include "demo/property_routes.h"
#include "demo/report_routes.h"
#include "demo/resident_routes.h"
#include "demo/service_contract_routes.h"
#include "demo/service_request_routes.h"
#include "demo/shift_routes.h"
#include "demo/subscription_routes.h"
#include "demo/support_tools_routes.h"
#include "demo/team_routes.h"
#include "demo/tenant_routes.h"
#include "demo/vehicle_routes.h"
#include "demo/vendor_routes.h"
#include "demo/white_label_media_routes.h"

namespace devservice {

// Each registrar is called once and takes both arguments by reference, so none of them gets a
// private copy of the data. A new feature needs its header among the includes and a call here;
// with the include alone the code still compiles, but this function adds none of that feature's
// endpoints to the server.
void registerDemoRoutes(DevHttpServer& server, DemoState& state)
{
    registerAuthRoutes(server, state);
    registerAnnouncementRoutes(server, state);
    registerBankAccountRoutes(server, state);
    registerEmployeeRoutes(server, state);
    registerOfficeRoutes(server, state);
    registerSubscriptionRoutes(server, state);
    registerExpenseRoutes(server, state);
    registerVehicleRoutes(server, state);
    registerVendorRoutes(server, state);
    registerAssetRoutes(server, state);
    registerConsoleRoutes(server, state);
    registerWhiteLabelMediaRoutes(server, state);
    registerDuesRoutes(server, state);
    registerEmployeeCalendarRoutes(server, state);
    registerFinanceRoutes(server, state);
    registerHealthRoutes(server, state);
    registerNotificationRoutes(server, state);
    registerServiceRequestRoutes(server, state);
    registerOperationsSummaryRoutes(server, state);
    registerServiceContractRoutes(server, state);
    registerShiftRoutes(server, state);
    registerCommunicationRoutes(server, state);
    registerPaymentRoutes(server, state);
    registerPeopleRoutes(server, state);
    registerPropertyRoutes(server, state);
    registerReportRoutes(server, state);
    registerResidentRoutes(server, state);
    registerSupportToolsRoutes(server, state);
    registerTeamRoutes(server, state);
    registerTenantRoutes(server, state);
}

} // namespace devservice
