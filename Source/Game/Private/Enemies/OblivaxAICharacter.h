#pragma once

// AOblivaxAICharacter: the robot soldier. It is not simply killed: a triggered death while it has
// health left makes it faint and rise again, and heavy blasts cripple it into a zombie or a
// crawler that fights on. It carries its aim, weapon, throw, cover and vent-cover components, and
// starts and ends the vent cover's tracking of a lost target.

#include "CoreMinimal.h"
#include "Enemies/EnemyAICharacter.h"
#include "Interaction/VentNotificationInterface.h"
#include "Templates/SubclassOf.h"

#include "OblivaxAICharacter.generated.h"

class AMeleeWeapon;
class AOblivaxAICharacter;
class UAIWeaponComponent;
class UCoverComponent;
class UDamageableBonesComponent;
class UInteractiveComponent;
class ULookAtComponent;
class UManageSpecShootPosComponent;
class UOblivaxHealthComponent;
class UPawnInteractionComponent;
class UThrowingMechanic;
class UVentCoverComponent;

// The robot's tuning record; its controller copies it to the blackboard and its crowd settings.
USTRUCT(BlueprintType)
struct FOblivaxProperties
{
	GENERATED_BODY()

	// The controller steers through crowd avoidance rather than obstacle avoidance only.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax")
	bool bUseCrowdSystem = true;

	// The robot may grab and throw its target.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax")
	bool bCanThrowTarget = true;

	// Whose defaults the robot takes over when it becomes a crawler.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax")
	TSubclassOf<AOblivaxAICharacter> CrawlerStateObjectClass;

	// Whose defaults the robot takes over when it becomes a zombie.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax")
	TSubclassOf<AOblivaxAICharacter> ZombieStateObjectClass;
};

UCLASS(Blueprintable)
class AOblivaxAICharacter : public AEnemyAICharacter, public IVentNotificationInterface
{
	GENERATED_BODY()

public:
	AOblivaxAICharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Listens for the health entering its crippled states.
	void PostInitializeComponents() override;

	// The behaviour that hides in vent covers begins: losing sight of the player starts the
	// forget timer.
	UFUNCTION(BlueprintCallable, Category = "AI|Cover")
	void BeginVentCoverTracking();
	// That behaviour ends: the forget timer runs on with what was left of it.
	UFUNCTION(BlueprintCallable, Category = "AI|Cover")
	void EndVentCoverTracking();
	// The AI was told it lost Actor.
	UFUNCTION(BlueprintCallable, Category = "AI|Cover")
	void OnVentCoverTargetLost(AActor* Actor);
	void StartVentNotifications() override { BeginVentCoverTracking(); }
	void StopVentNotifications() override { EndVentCoverTracking(); }

	UFUNCTION(BlueprintCallable, Category = "Oblivax")
	void SetCanThrowTarget(bool bCanThrow);

	// Whether the left hand is free for a grab; blueprints holding something in it say no.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Oblivax")
	bool BP_HasFreeLeftHand();

	// The health has made the robot a zombie or a crawler.
	UFUNCTION(BlueprintNativeEvent, Category = "Oblivax")
	void OnBecomeZombie();
	UFUNCTION(BlueprintNativeEvent, Category = "Oblivax")
	void OnBecomeCrawler();

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Oblivax")
	TObjectPtr<ULookAtComponent> LookAtComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Oblivax")
	TObjectPtr<ULookAtComponent> HeadLookAtComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Oblivax")
	TObjectPtr<UPawnInteractionComponent> PawnInteraction;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Oblivax")
	TObjectPtr<UAIWeaponComponent> WeaponComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Oblivax")
	TObjectPtr<UOblivaxHealthComponent> HealthComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Oblivax")
	TObjectPtr<UThrowingMechanic> ThrowerComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Oblivax")
	TObjectPtr<UManageSpecShootPosComponent> SpecialShootPosComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Oblivax")
	TObjectPtr<UInteractiveComponent> SneakKillInteractiveComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Cover")
	TObjectPtr<UVentCoverComponent> VentCoverComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Oblivax")
	TObjectPtr<UDamageableBonesComponent> DamageableBonesComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Cover")
	TObjectPtr<UCoverComponent> Cover;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax")
	FOblivaxProperties OblivaxParams;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax")
	TSubclassOf<AMeleeWeapon> MeleeWeapon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax")
	bool bHasLootableWeapon = true;
};
