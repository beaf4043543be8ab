/*
 * Keeps a map from user ID to nickname, seat and whether the user sits, fed by Arrive, Seat, Leave
 * and Take as the server's frames come, and read by Name, SeatName and OwnSeat to name users and
 * seats. Arrive, Seat and Leave return a line only when something changed, so a user list sent
 * again tells nothing twice, while Take updates in silence. Seat and Leave know only users first
 * met through Arrive or Take.
 */
#include "narration/TablePeople.h"

std::string TTablePeople::Where(const TPerson& Person) {
    return Person.Name + (Person.Seated ? " sits at seat " : " watches seat ") + std::to_string(Person.Seat);
}

std::optional<std::string> TTablePeople::Arrive(const STRU_PLUGIN_USERINFO& User) {
    // Any nonzero Seated in the record counts as sitting.
    const TPerson Person{ShownNickName(User.NickName), User.Seat, User.Seated != 0};
    const std::int64_t UserID = User.UserID; // a copy: the record is packed
    const auto Known = FPeople.find(UserID);
    // An entry equal in name, seat and sitting gives no line, so repeated lists stay quiet.
    if (Known != FPeople.end() && Known->second.Name == Person.Name && Known->second.Seat == Person.Seat &&
        Known->second.Seated == Person.Seated)
        return std::nullopt;
    // Inserts a new user or overwrites a known one whose name, seat or sitting changed.
    FPeople[UserID] = Person;
    return Where(Person);
}

std::optional<std::string> TTablePeople::Seat(std::int64_t UserID, std::uint8_t Seat, bool Seated) {
    const auto Known = FPeople.find(UserID);
    if (Known == FPeople.end()) return std::nullopt;
    TPerson& Person = Known->second;
    if (Person.Seat == Seat && Person.Seated == Seated) return std::nullopt;
    Person.Seat = Seat;
    Person.Seated = Seated;
    return Where(Person);
}

std::optional<std::string> TTablePeople::Leave(std::int64_t UserID) {
    const auto Known = FPeople.find(UserID);
    if (Known == FPeople.end()) return std::nullopt;
    const std::string Line = Known->second.Name + " leaves the table";
    FPeople.erase(Known);
    return Line;
}

void TTablePeople::Take(const TPluginTableSetupMessage& Setup) {
    for (const TPluginPlayerEntry& Player : Setup.Players) {
        // operator[] makes an entry for a player not yet seen; every field is then set, so an
        // older entry is fully replaced and marked seated.
        TPerson& Person = FPeople[std::int64_t(Player.UserID)]; // a copy: the entry is packed
        Person.Name = ShownNickName(Player.NickName);
        Person.Seat = Player.Seat;
        Person.Seated = true;
    }
}

std::string TTablePeople::Name(std::int64_t UserID) const {
    const auto Known = FPeople.find(UserID);
    return Known != FPeople.end() ? Known->second.Name : "user " + std::to_string(UserID);
}

std::string TTablePeople::SeatName(std::int32_t Seat) const {
    // The map runs in user ID order, so if two seated entries share a seat, the lowest user ID
    // names it.
    for (const auto& [UserID, Person] : FPeople)
        if (Person.Seated && Person.Seat == Seat) return Person.Name;
    return "seat " + std::to_string(Seat);
}

std::optional<std::int32_t> TTablePeople::OwnSeat() const {
    const auto Own = FPeople.find(FOwnUserID);
    if (Own == FPeople.end() || !Own->second.Seated) return std::nullopt;
    return Own->second.Seat;
}
