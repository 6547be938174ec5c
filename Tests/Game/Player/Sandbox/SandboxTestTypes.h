#pragma once

// The sandbox suites' pawns: a character with its camera and two look-at components, and the same
// with a cover component. The control component is made at run time, as the AI character does.

#include "CoreMinimal.h"
#include "GameFramework/Character.h"

#include "SandboxTestTypes.generated.h"

class UCameraComponent;
class UCoverComponent;
class ULookAtComponent;

UCLASS()
class ASandboxTestPawn : public ACharacter
{
	GENERATED_BODY()

public:
	ASandboxTestPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UCameraComponent> Camera;
	UPROPERTY()
	TObjectPtr<UCameraComponent> OtherCamera;
	UPROPERTY()
	TObjectPtr<ULookAtComponent> HeadLookAt;
	UPROPERTY()
	TObjectPtr<ULookAtComponent> BodyLookAt;
};

UCLASS()
class ASandboxCoverPawn : public ASandboxTestPawn
{
	GENERATED_BODY()

public:
	ASandboxCoverPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UCoverComponent> Cover;
};
