/*
 * Builds the debugging screen once and then refreshes its texts from the network's status. Open
 * creates the canvas, the panel and one row per unit found at that moment, and keeps references to
 * the labels that change. Show writes a status into those labels; Open calls it for the first
 * display and LateUpdate calls it again each frame. Close hides the screen and requests its
 * destruction, which also ends the updates.
 */
#include "platform/services/LocalMediationDebugger.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalAdWidgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Orvane::Platform {

namespace {
using W = LocalAdWidgets;

// Reference units; the game always draws in the reference's portrait shape.
constexpr Vector2 PANEL_SIZE{1120, 1880};
// Rows start 430 apart, at 570, 1000 and 1430. The third ends at 1830, 50 short of the panel's
// bottom at 1880, so a fourth would not fit without changing these numbers.
constexpr float ROWS_TOP = 570, ROW_HEIGHT = 400, ROW_GAP = 30, ROW_WIDTH = 1040;

const Color ROW{0.07f, 0.08f, 0.15f, 1};
const Color LOADING{0.98f, 0.76f, 0.3f, 1};
const Color SHOWING{0.48f, 0.72f, 1, 1};
const Color FAILED{1, 0.45f, 0.45f, 1};

// A value outside the enumeration gets the same muted colour as a format that was not requested.
Color StateColor(AdLoadState state) {
    switch (state) {
        case AdLoadState::Loading: return LOADING;
        case AdLoadState::Loaded: return W::ACCENT;
        case AdLoadState::Showing: return SHOWING;
        case AdLoadState::Failed: return FAILED;
        case AdLoadState::NotRequested: break;
    }
    return W::MUTED;
}

// "label  value", the label in the muted colour.
std::string Labelled(const std::string& label, const std::string& value) {
    // The opening tag is built on the first call and reused, since this runs for several labels
    // each frame. Adding 0.5 rounds each channel: 0.72 * 255 + 0.5 is 184.1, so red becomes B8.
    // The tag takes 15 characters and a terminator, which fits the buffer.
    static const std::string OPEN = [] {
        const auto byte = [](float channel) {
            return static_cast<unsigned>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
        };
        char tag[20];
        std::snprintf(tag, sizeof tag, "<color=#%02X%02X%02X>", byte(W::MUTED.r), byte(W::MUTED.g), byte(W::MUTED.b));
        return std::string(tag);
    }();
    return OPEN + label + "</color>  " + value;
}

// A label whose upper left corner sits at (left, top) of its parent, measured from the parent's upper left corner.
Text* AddLabel(const char* name, Transform& parent, Vector2 topLeft, Vector2 size, int fontSize, const Color& color,
               FontStyle style, TextAnchor alignment) {
    Text* label = W::AddText(name, parent, {0, 1}, size, "", fontSize, color, style);
    auto* rect = label->GetComponent<RectTransform>();
    rect->SetPivot({0, 1});
    // Callers measure downwards from the top while the interface's y axis points up, hence the
    // sign change.
    rect->SetAnchoredPosition({topLeft.x, -topLeft.y});
    label->alignment = alignment;
    label->richText = true;
    // Long unit ids and error texts shrink rather than leave their box.
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = fontSize;
    // Keeps the minimum from exceeding the maximum when a label asks for a font smaller than 24.
    label->resizeTextMinSize = std::min(fontSize, 24);
    return label;
}
}  // namespace

LocalMediationDebugger* LocalMediationDebugger::Open(Transform& parent, LocalAdNetwork& network, int sortingOrder) {
    RectTransform* canvas = W::AddCanvas(parent, "MediationDebugger", sortingOrder);
    auto* debugger = canvas->gameObject()->AddComponent<LocalMediationDebugger>();
    debugger->_network = &network;
    W::AddImage(*W::AddFill("Cover", *canvas->transform()), W::COVER, true);

    RectTransform* panel = W::AddRect("Panel", *canvas->transform(), {0.5f, 0.5f}, PANEL_SIZE);
    W::AddImage(*panel, W::PANEL, true);
    Transform& card = *panel->transform();
    AddLabel("Title", card, {60, 50}, {820, 120}, 76, W::ACCENT, FontStyle::Bold, TextAnchor::MiddleLeft)
        ->SetText("Mediation debugger");
    debugger->_close = W::AddCloseButton(card, {1, 1}, 150);
    // The button is centred on the panel's corner at first. Moving its centre by 105 and 110
    // brings the 150 wide square inside, 30 from the right edge and 35 from the top.
    debugger->_close->GetComponent<RectTransform>()->SetAnchoredPosition({-105, -110});
    debugger->_close->onClick.Add(debugger, &LocalMediationDebugger::Close);
    debugger->_identity = AddLabel("Identity", card, {60, 190}, {1000, 350}, 50, Color::white(), FontStyle::Normal,
                                   TextAnchor::UpperLeft);
    debugger->_identity->lineSpacing = 1.15f;

    // One snapshot serves both the row count and the first Show, so every row built here is filled
    // before the screen is returned.
    const LocalAdStatus status = network.status();
    for (size_t i = 0; i < status.units.size(); ++i) {
        const float top = ROWS_TOP + static_cast<float>(i) * (ROW_HEIGHT + ROW_GAP);
        auto* row = GameObject::Create(status.units[i].format, &card)->AddComponent<RectTransform>();
        row->SetAnchors({0.5f, 1}, {0.5f, 1});
        row->SetPivot({0.5f, 1});
        row->SetSizeDelta({ROW_WIDTH, ROW_HEIGHT});
        row->SetAnchoredPosition({0, -top});
        W::AddImage(*row, ROW, false);
        Transform& box = *row->transform();
        debugger->_rows.push_back(
            {AddLabel("Name", box, {40, 25}, {560, 90}, 62, Color::white(), FontStyle::Bold, TextAnchor::MiddleLeft),
             AddLabel("State", box, {520, 25}, {480, 90}, 54, W::MUTED, FontStyle::Bold, TextAnchor::MiddleRight),
             AddLabel("Unit", box, {40, 135}, {960, 80}, 44, Color::white(), FontStyle::Normal,
                      TextAnchor::MiddleLeft),
             AddLabel("Error", box, {40, 225}, {960, 150}, 44, Color::white(), FontStyle::Normal,
                      TextAnchor::UpperLeft)});
    }
    debugger->Show(status);
    return debugger;
}

void LocalMediationDebugger::LateUpdate() {
    // Without a network the labels keep their last texts.
    if (!_network) return;
    Show(_network->status());
}

void LocalMediationDebugger::Show(const LocalAdStatus& status) {
    std::string identity;
    for (const auto& [label, value] : status.identity) {
        if (!identity.empty()) identity += '\n';
        identity += Labelled(label, value);
    }
    _identity->SetText(identity);
    // The rows are fixed when the screen opens. The smaller count keeps both indexes in range if a
    // later status lists more or fewer units; extra units are not shown, and surplus rows keep
    // their old texts.
    for (size_t i = 0; i < std::min(_rows.size(), status.units.size()); ++i) {
        const LocalAdStatus::Unit& unit = status.units[i];
        const UnitRow& row = _rows[i];
        row.name->SetText(unit.format);
        row.state->SetText(AdLoadStateName(unit.state));
        row.state->color = StateColor(unit.state);
        row.unitId->SetText(Labelled("Ad unit", unit.unitId.empty() ? "none" : unit.unitId));
        row.error->SetText(Labelled("Last error", unit.lastError.empty() ? "none" : unit.lastError));
    }
}

void LocalMediationDebugger::Close() {
    // Makes a repeated close harmless, as the object stays alive until the end of the frame.
    if (!IsOpen()) return;
    // Gone from the screen and from the pointers at once; the objects go at the end of the frame.
    gameObject()->SetActive(false);
    Object::Destroy(gameObject());
}

// A screen hidden by an inactive parent also counts as not open.
bool LocalMediationDebugger::IsOpen() const { return !IsDestroyRequested() && gameObject()->activeInHierarchy(); }

}  // namespace Orvane::Platform
