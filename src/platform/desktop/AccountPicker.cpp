/*
 * Shows a sheet of sample accounts and answers a login with the one chosen or with a cancellation.
 * LogIn builds the sheet on first use and shows it again for later requests, so one promise at a
 * time is open. Choosing an account also records the provider as logged in, which LogOut later
 * undoes.
 */
#include "platform/desktop/AccountPicker.h"

#include "engine/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Stage.h"
#include "platform/CloudAuth.h"

namespace lumarix {
namespace {

struct SampleAccount {
    const char* name;
    const char* login;
};

constexpr SampleAccount kAccounts[] = {{"Ada Quill", "ada"}, {"Milo Fenn", "milo"}, {"Noor Vale", "noor"}};
constexpr int kAboveTheGame = 100;
constexpr double kEntranceSeconds = 0.25;
constexpr double kEntranceScale = 0.9;

// The domain takes the provider id up to its first dot: "google.com" contributes "google". An id
// without a dot is used whole.
std::string EmailOf(const SampleAccount& account, const std::string& providerId) {
    return std::string(account.login) + '@' + providerId.substr(0, providerId.find('.')) + ".example";
}

}  // namespace

class AccountPicker::Sheet final : public Component {
public:
    explicit Sheet(AccountPicker& picker) : Component("AccountPicker", Stage::Instance->Canvas()), picker(picker) {
        Root().SetSortingOrder(kAboveTheGame);
        HANDLE(Choose);
        HANDLE(Cancel);
    }

    Future<ProviderLogin> Show(const std::string& forProvider) {
        // Must come before the promise is replaced: a login still waiting from an earlier call is
        // answered as cancelled here, and could not be reached afterwards.
        Cancel();
        providerId = forProvider;
        answer = {};
        TranslateLabels();
        title.SetText(Translator(providerId == GoogleProviderId ? "LoginWithGoogle_ConnectView"
                                                                : "LoginWithFacebook_ConnectView"));
        // Rows are matched by index, so the layout needs a name, an initial and an email label for
        // each account, in the same order.
        for (size_t row = 0; row < std::size(kAccounts); ++row) {
            FindAll<Label>("name").at(row)->SetText(kAccounts[row].name);
            // Takes the first byte only, "A" from "Ada Quill", which is enough for names that
            // start with a plain Latin letter.
            FindAll<Label>("initial").at(row)->SetText(std::string(kAccounts[row].name, 1));
            FindAll<Label>("email").at(row)->SetText(EmailOf(kAccounts[row], providerId));
        }
        Root().SetActive(true);
        frame.SetScale(kEntranceScale);
        frame.TweenScale(1, kEntranceSeconds).Eased(Ease::OutBack);
        return answer.GetFuture();
    }

private:
    // The row is an index into kAccounts and is not checked, so the layout must not offer more
    // rows than there are accounts.
    void Choose(int row) {
        const SampleAccount& account = kAccounts[row];
        const std::string email = EmailOf(account, providerId);
        // The token is plain unsigned JSON, with a subject such as "sample-ada" that stays the
        // same between runs.
        const Json token = {{"sub", std::string("sample-") + account.login}, {"email", email}, {"name", account.name}};
        picker.loggedIn.insert(providerId);
        Close({.token = token.dump(), .displayName = account.name, .email = email});
    }

    void Cancel() { Close({.isCancelled = true}); }

    void Close(ProviderLogin login) {
        // Hidden before the answer goes out, so code that reacts to the answer finds the sheet
        // already closed.
        Root().SetActive(false);
        answer.Resolve(std::move(login));
    }

    AccountPicker& picker;
    Node& frame = Find("frame");
    Label& title = Find("title");
    std::string providerId;
    Promise<ProviderLogin> answer;
};

// Both are defined here because the unique_ptr needs the complete Sheet, which the header only
// declares.
AccountPicker::AccountPicker() = default;

AccountPicker::~AccountPicker() = default;

Future<ProviderLogin> AccountPicker::LogIn(const Request& request) {
    if (!sheet) sheet = std::make_unique<Sheet>(*this);
    return sheet->Show(request.providerId);
}

}  // namespace lumarix
