pragma Singleton
import QtQuick

// Every colour and font of the game. A list of three is light, base and lip, as a Plate takes them.
QtObject {
    readonly property var families: ["Open Sans", "M PLUS 1"]

    readonly property color skyTop: "#17124F"
    readonly property color skyBottom: "#5B35C9"
    readonly property color ink: "#15123A"
    readonly property color softInk: "#5B54A0"
    readonly property color mist: "#C9C4F5"
    readonly property color textShadow: "#4D15123A"
    readonly property color dim: "#DB0E0B33"

    readonly property var card: ["#FFFFFF", "#E9ECFF", "#B9BFE8"]
    readonly property var green: ["#8FE23F", "#55C309", "#2F7D00"]
    readonly property var violet: ["#8E7BFF", "#6247E6", "#35239B"]
    // Behind small light text, which the light violet would leave too faint.
    readonly property var deepViolet: ["#5038D0", "#4030B8", "#35239B"]
    readonly property var gold: ["#FFEB7A", "#FFAE12", "#C97400"]
    readonly property var red: ["#FF7A93", "#DA2A4D", "#8F1230"]
    readonly property var blue: ["#6BD0FF", "#2E8FE8", "#1B5FAE"]
    readonly property var night: ["#372A8F", "#251C6E", "#151046"]
    readonly property var muted: ["#5A51B5", "#453C9C", "#2C2573"]

    // Sunken areas: on a card, and on the sky.
    readonly property var well: ["#DADEFA"]
    readonly property var darkWell: ["#99130F42"]
}
