import Vorlix

Animator {
    AnimatorState { name: "Idle"; when: ({ State: 0 }) }
    NotifyOnStateAnimEnd { name: "Spinning"; tag: "Spin"; when: ({ State: 1 }); duration: 0.5; loop: true }
    NotifyOnEnterState { name: "Revealed"; tag: "Spin"; when: ({ State: 2 }) }
}
