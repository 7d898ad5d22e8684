import QtQuick as Quick

Quick.Repeater {}
