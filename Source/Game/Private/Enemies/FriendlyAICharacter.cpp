#include "Enemies/FriendlyAICharacter.h"

#include "AI/AIGroupComponent.h"
#include "AI/AITalkManager.h"
#include "AI/Covers/AICoverControlComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/AI/MovementFailSafeComponent.h"
#include "Enemies/FriendlyAIMovementComponent.h"
#include "GameFramework/Controller.h"

AFriendlyAICharacter::AFriendlyAICharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UFriendlyAIMovementComponent>(ACharacter::CharacterMovementComponentName))
{
	MovementFailsafeComponent = CreateDefaultSubobject<UMovementFailSafeComponent>(TEXT("MovementFailsafeComponent"));
}

void AFriendlyAICharacter::BeginPlay()
{
	Super::BeginPlay();
	TArray<ULookAtComponent*> LookAts;
	GetComponents(LookAts);
	for (ULookAtComponent* LookAt : LookAts)
	{
		LookAt->OnStartExternalRotation.AddUniqueDynamic(this, &AFriendlyAICharacter::OnExternalRotationStart);
		LookAt->OnEndExternalRotation.AddUniqueDynamic(this, &AFriendlyAICharacter::OnExternalRotationEnd);
	}
	const AController* OwnController = GetController();
	const UAIGroupComponent* Group = OwnController ? OwnController->FindComponentByClass<UAIGroupComponent>() : nullptr;
	UAITalkManager* Talks = FriendlyParams.bRegisterToTalkManager && Group ? UPawnFunctionLibrary::GetAITalkManager(this) : nullptr;
	if (Talks)
	{
		Talks->RegisterActor(this, Group->GroupTag, FriendlyParams.bTalkOnTargetSeen, FriendlyParams.bTalkOnTargetUnseen, FriendlyParams.bTalkOnEnemySpotted,
			FriendlyParams.bTalkOnEnemyLost, FriendlyParams.bTalkOnAllyDeath, FriendlyParams.bTalkOnApproachingCover, FriendlyParams.bTalkOnThrowingGrenade);
	}
}

void AFriendlyAICharacter::OnExternalRotationStart(ULookAtComponent* LookAtComponent, FRotator /*ActorRotation*/)
{
	ExternallyRotatingLookAts.AddUnique(LookAtComponent);
}

void AFriendlyAICharacter::OnExternalRotationEnd(ULookAtComponent* LookAtComponent)
{
	ExternallyRotatingLookAts.Remove(LookAtComponent);
}

void AFriendlyAICharacter::SetShouldUseCoverState(bool bState)
{
	if (UAICoverControlComponent* CoverControl = GetComponentByNameOrClass<UAICoverControlComponent>(GetController()))
	{
		CoverControl->SetShouldUseCover(bState);
	}
}
