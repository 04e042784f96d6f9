// Chips that leap out of one point, one after another, and are drawn to the counter.
import QtQuick
import Vorlix

ChipsFXView {
    id: effect
    z: 500000
    attractor: pull
    lifetime: 0.8
    duration: 0.45

    Animator {
        id: clock
        AnimatorState { name: "Flying"; duration: effect.lifetime + effect.duration; onEntered: jingle.play() }
    }
    Sound { id: jingle; asset: "ui_coins" }

    ParticleAttractorLinear {
        id: pull
        speed: 4.5

        Repeater {
            id: chips
            model: 18

            Item {
                id: chip
                required property int index
                // From 0 as it leaves to 1 as it lands.
                readonly property real age: (clock.progress * (effect.lifetime + effect.duration) - effect.duration * index / chips.count) / effect.lifetime
                readonly property real spread: (90 + 25 * (index % 4)) * Math.sin(Math.PI * Math.sqrt(Math.max(0, Math.min(1, age))))

                visible: age > 0 && age < 1

                CurrencyMark {
                    x: chip.spread * Math.cos(chip.index * 2.4) - size / 2
                    y: chip.spread * Math.sin(chip.index * 2.4) - size / 2
                    size: 52
                    rotation: 400 * chip.age + 40 * chip.index
                    scale: Math.min(1, 0.4 + 5 * chip.age, 0.4 + 3 * (1 - chip.age))
                }
            }
        }
    }
}
