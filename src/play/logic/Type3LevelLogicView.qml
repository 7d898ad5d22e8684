import Lumarix

LevelPanel {
    title: Caption { objectName: "levelText"; size: "520x130"; fontSize: 84; wraps: false; alpha: 0 }

    Button {
        anchor: Node.Fill; handler: "OnEnergyButtonClicked"

        HealthCounter {}
        Node {
            anchor: Node.Left; at: "50,0"

            Image { objectName: "energyLoss2Image"; size: "460x460"; art: "common/glow"; color: Theme.red[1]; alpha: 0 }
            Rig { objectName: "energyLoss1Animation"; size: "150x160"; rig: "energyBolt" }
            Rig { objectName: "energyLoss3Animation"; size: "300x300"; rig: "energyShards"; active: false }
        }
    }
}
