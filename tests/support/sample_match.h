#pragma once

// A signed-in profile and the room of a match as the server sends them ("bob" plays on the
// peaceful side at a table of 15), shared by the benchmarks and the handlers' fuzz target.
namespace sample {

inline constexpr const char* profile =
    R"({"isFirstGameEnd":0,"name":"bob","isIAdmin":0,"isGameMaster":"0","voteForRole":"","mayChooseRole":true,)"
    R"("mmr":9,"money":1500,"diamond":3,"boxTournament":0,"isTournamentParticipant":[],"rolesBuy":"don/",)"
    R"("dekorBuy":"","smileBuy":"1/","myFriends":[{"nick":"Alice","isOnline":false,"arMessages":[]}],)"
    R"("timeTournament":30,"mafiaWin":2,"mafiaLoose":1,"mirnieWin":4,"mirnieLoose":0,"isMadeReview":1,)"
    R"("isCreateNewAccount":false})";
inline constexpr const char* room =
    R"({"id":"room-17","style":1,"players":[{"name":"Alice","playerTeam":1,"isGameMaster":false},)"
    R"({"name":"bob","playerTeam":0,"isGameMaster":true}],"dekorOfPlayer":"Alice",)"
    R"("dekor":{"DekorDoor":"504","DekorBack":"3","DekorLight":"701"},)"
    R"("roomStuff":["don","lawyer","spy","bodyguard","putana","sherif","doc","vor","mirnie","doc","mirnie","journalist"],)"
    R"("allCitizen":[{"number":4,"role":"unknown"},{"number":1,"role":"sherif"},{"number":3,"role":"doc"},)"
    R"({"number":2,"role":"unknown"},{"number":5,"role":"mirnie"},{"number":7,"role":"vor"},)"
    R"({"number":6,"role":"unknown"},{"number":9,"role":"doc"},{"number":8,"role":"mirnie"},)"
    R"({"number":10,"role":"unknown"},{"number":11,"role":"journalist"},{"number":13,"role":"unknown"},)"
    R"({"number":12,"role":"mirnie"},{"number":15,"role":"mirnie"},{"number":14,"role":"mirnie"}],)"
    R"("randomLampForAnimate":2})";

}  // namespace sample
