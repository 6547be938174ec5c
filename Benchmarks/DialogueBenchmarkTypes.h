#pragma once

// The two sides of the dialogue component benchmark: an NPC with a dialogue look-at and an idle
// dialogue component in press mode, and the bare component whose tick only reads its owner's place.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Dialogue/DialogueLookAtComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"

#include "DialogueBenchmarkTypes.generated.h"

UCLASS()
class ABenchDialogueNPC : public ACharacter
{
	GENERATED_BODY()

public:
	ABenchDialogueNPC(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: Super(ObjectInitializer)
	{
		LookAt = CreateDefaultSubobject<UDialogueLookAtComponent>(TEXT("DialogueLookAt"));
		Dialogue = CreateDefaultSubobject<UDialogueInteractiveComponent>(TEXT("Dialogue"));
	}

	UPROPERTY()
	TObjectPtr<UDialogueLookAtComponent> LookAt;

	UPROPERTY()
	TObjectPtr<UDialogueInteractiveComponent> Dialogue;
};

UCLASS()
class UBenchOwnerLocationComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UBenchOwnerLocationComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: Super(ObjectInitializer)
	{
		PrimaryComponentTick.bCanEverTick = true;
	}

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override
	{
		Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
		if (const AActor* Owner = GetOwner())
		{
			Sum += Owner->GetActorLocation().X;
		}
	}

	double Sum = 0.0;
};
