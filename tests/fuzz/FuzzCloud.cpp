// What the cloud answers: refusals, accounts and tokens.
#include "FuzzInput.h"
#include "engine/Clock.h"
#include "engine/Json.h"
#include "platform/cloud/AuthSession.h"
#include "platform/cloud/Rest.h"

using namespace lumarix;

// Commas in the body must stand inside parentheses, or the preprocessor splits the macro argument.
// An empty users array passes a null on to SetAccount, because indexing a mutable array fills the
// gap.
LUMARIX_FUZZ({
    static const Clock clock(std::chrono::sys_days(std::chrono::year(2027) / 3 / 1));
    for (const int status : {200, 400, 429}) Rest::ErrorOf(HttpResponse{status, text});
    Json answer = Rest::Object(text);
    AuthSession session;
    if (session.SetAccount(answer))
        session.SetTokens(Rest::Text(answer, "idToken"), "", Rest::Text(answer, "expiresIn"));
    Json users = answer["users"];
    if (users.is_array()) session.SetAccount(users[0]);
})
