#pragma once

// UDialogueLookAtComponent: the look-at of characters that take part in dialogues. Still a shell: it turns no head yet.

#include "CoreMinimal.h"
#include "Characters/Components/AI/LookAtComponent.h"

#include "DialogueLookAtComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Dialogue", meta = (BlueprintSpawnableComponent))
class UDialogueLookAtComponent : public ULookAtComponent
{
	GENERATED_BODY()

public:
	UDialogueLookAtComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Held by an animation window in which the head keeps its current aim.
	bool bFreezeHeadRotation = false;
};
