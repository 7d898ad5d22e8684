import Lumarix

Node {
    anchor: Node.Bottom

    Repeater {
        model: 3
        Image { objectName: "trailDot"; size: "60x60" }
    }
    Image { objectName: "bgAnimation"; at: "0,6"; size: "440x440"; art: "map/halo"; active: false }
    Button {
        objectName: "rect"; size: "270x270"; round: true; handler: "Click"

        Image { objectName: "image"; anchor: Node.Fill }
        Caption { objectName: "description"; at: "0,16"; size: "170x130"; fontSize: 92; wraps: false }
        Node {
            objectName: "starsBlock"; at: "0,-98"

            Image { objectName: "star"; at: "-88,16"; size: "96x96" }
            Image { objectName: "star"; size: "108x108" }
            Image { objectName: "star"; at: "88,16"; size: "96x96" }
        }
    }
}
