#pragma once

// UChildActorComponent: spawns an actor of ChildActorClass when it registers, keeps it attached to
// itself, and destroys it when it unregisters.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Templates/Function.h"
#include "Templates/SubclassOf.h"

#include "ChildActorComponent.generated.h"

class AActor;

DECLARE_LOG_CATEGORY_EXTERN(LogChildActorComponent, Log, All);

UCLASS(Blueprintable)
class UChildActorComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UChildActorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A new class replaces the child actor at once when the component is registered.
	void SetChildActorClass(TSubclassOf<AActor> InClass, AActor* NewChildActorTemplate = nullptr);
	TSubclassOf<AActor> GetChildActorClass() const { return ChildActorClass; }
	AActor* GetChildActor() const { return ChildActor; }
	AActor* GetChildActorTemplate() const { return ChildActorTemplate; }
	FName GetChildActorName() const { return ChildActorName; }
	void SetChildActorName(FName InName) { ChildActorName = InName; }

	// Destroys the current child, then spawns one of ChildActorClass at this component. Refused
	// (with an error) when an actor of that class is already among the component's parents, which
	// would spawn for ever. Customizer runs on the child before it finishes spawning.
	void CreateChildActor(TFunction<void(AActor*)> CustomizerFunc = nullptr);
	void DestroyChildActor();

	void OnRegister() override;
	void OnUnregister() override;
	void OnComponentDestroyed(bool bDestroyingHierarchy) override;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ChildActorComponent")
	TSubclassOf<AActor> ChildActorClass;

	UPROPERTY(BlueprintReadOnly, Category = "ChildActorComponent", DuplicateTransient)
	AActor* ChildActor = nullptr;

	UPROPERTY()
	AActor* ChildActorTemplate = nullptr;

	UPROPERTY()
	FName ChildActorName;
};
