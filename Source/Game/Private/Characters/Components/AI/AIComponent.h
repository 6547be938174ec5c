#pragma once

// UAIComponent: the AI pawn's tuning record and its attitude, announced to the pawn's other
// components when it changes.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Components/ActorComponent.h"

#include "AIComponent.generated.h"

USTRUCT(BlueprintType)
struct FAIProperties
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	bool bCanBeDamagedByFriendly = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	EAIType AIType = EAIType::Default;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	EAIAttitude Attitude = EAIAttitude::DEFAULT;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnAIAttitudeChanged, EAIAttitude, NewAttitude);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI")
	EAIAttitude GetAttitude() const { return AIParams.Attitude; }

	// Stores the attitude and announces a change.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void SetAttitude(EAIAttitude NewAttitude);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	FAIProperties AIParams;

	UPROPERTY(BlueprintAssignable, Category = "AI")
	FOnAIAttitudeChanged OnAttitudeChanged;


	// Stores the stance and hands it to the pawn's movement.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void SetStance(EStance NewStance);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI")
	EStance GetStance() const { return Stance; }

protected:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	EStance Stance = EStance::DEFAULT;
};
