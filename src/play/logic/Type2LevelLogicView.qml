import Lumarix

LevelPanel {
    LivesCounter {}
}
