import Lumarix

// A dark card, with a rim that lifts it off the sky.
Card {
    colors: Theme.night
    rim: 8
    rimColor: Theme.violet[0]
}
