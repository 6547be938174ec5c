#pragma once

// ACharacterInDialogue: a character that stands in a dialogue scene (the player's stand-in and
// the editor's preview speakers) and looks at whom it talks to.

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "UObject/ObjectPtr.h"

#include "CharacterInDialogue.generated.h"

class UDialogueLookAtComponent;

UCLASS(Blueprintable)
class ACharacterInDialogue : public ACharacter
{
	GENERATED_BODY()

public:
	ACharacterInDialogue(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Dialogue")
	TObjectPtr<UDialogueLookAtComponent> DialogueLookAt;

	// Others look at its mesh's look-at-me socket.
	FVector GetTargetLocation(AActor* RequestedBy = nullptr) const override;
};
