#pragma once

// IsNotifyInGameWorld: the rule of the notifies that drive gameplay. They act only when the
// notifying mesh plays in a game or play-in-editor world, so the same animation previewed in an
// editor world moves no cover, breach or weapon.

#include "CoreMinimal.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"

inline bool IsNotifyInGameWorld(const USkeletalMeshComponent* MeshComp)
{
	const UWorld* World = MeshComp ? MeshComp->GetWorld() : nullptr;
	return World && (World->WorldType == EWorldType::Game || World->IsPlayInEditor());
}
