import Lumarix

Rig {
    size: "480x560"
    rig: "sagewick"
    loops: "idle"
}
