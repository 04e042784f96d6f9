import Vorlix

Animator {
    id: animator
    property int sounds: 0

    AnimatorState { name: "Hidden"; when: ({ State: 0 }) }
    AnimatorState {
        name: "Dealing"; when: ({ State: 1 }); duration: 1; next: "Dealt"
        AnimatorEvent { at: 0.5; onReached: animator.sounds++ }
    }
    AnimatorState { name: "Dealt"; tag: "Dealt" }
    AnimatorState {
        name: "Spinning"; when: ({ State: 2 }); duration: 1; loop: true
        AnimatorEvent { at: 0; onReached: animator.sounds++ }
    }
    AnimatorTransition { from: "Dealt"; to: "Dealing"; trigger: "Again" }
}
