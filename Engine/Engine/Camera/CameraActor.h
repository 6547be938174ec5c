#pragma once

// ACameraActor: a camera placed in a level, for cutscenes and scripted views. A player can be
// made to look through it at begin play (AutoActivateForPlayer).

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"
#include "UObject/ObjectPtr.h"

#include "CameraActor.generated.h"

class UCameraComponent;
class USceneComponent;

UCLASS(ClassGroup = Common, Blueprintable)
class ACameraActor : public AActor
{
	GENERATED_BODY()

public:
	ACameraActor();

	// Player whose view target this camera becomes at begin play; Disabled for none.
	UPROPERTY(EditAnywhere, Category = "AutoPlayerActivation")
	TEnumAsByte<EAutoReceiveInput::Type> AutoActivateForPlayer = EAutoReceiveInput::Disabled;

	UCameraComponent* GetCameraComponent() const { return CameraComponent; }

	// Index of the player of AutoActivateForPlayer, INDEX_NONE when disabled.
	int32 GetAutoActivatePlayerIndex() const;

protected:
	void BeginPlay() override;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "CameraActor", meta = (AllowPrivateAccess = "true"))
	TObjectPtr<UCameraComponent> CameraComponent;

	UPROPERTY()
	TObjectPtr<USceneComponent> SceneComponent;
};
