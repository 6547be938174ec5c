/*
 * Sets up the actors and objects the health tests run on. The game mode constructor names the
 * classes a test world spawns, so a login yields the test player with its attribute set and shake
 * table. That player gets its effect curves later, in PostInitializeComponents, once its
 * components exist. The notify and the listener only record: one counts firings in a static, the
 * other binds to three health events that its handlers log.
 */
#include "PlayerHealthTestTypes.h"

#include "AI/BaseAIController.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "Curves/CurveFloat.h"
#include "HUD/FPPHudWidget.h"
#include "Player/Abilities/AttributeSetBase.h"

// Shared by every notify instance, so the count outlives a test; the fixture's SetUp sets it back
// to 0.
int32 UPlayerHealthTestNotify::Fired = 0;

APlayerHealthTestGameMode::APlayerHealthTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = APlayerHealthTestPlayer::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	HUDClass = AMyHUD::StaticClass();
	FPPHUDClass = UFPPHudWidget::StaticClass();
}

APlayerHealthTestPlayer::APlayerHealthTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Attributes = CreateDefaultSubobject<UAttributeSetBase>(TEXT("AttributeSet"));
	Attributes->InitSkillBonusHealingAutoRegeneration(0.5f);
	Attributes->InitTotalHealingItemCap(10.f);
	if (HealthComponent)
	{
		// Keys go in as 60, 10, 30, so a lookup that took the first exceeded entry in insertion
		// order would fail the camera-shake test.
		FOnDamageCameraShake& Shakes = HealthComponent->OnDamageCameraShake;
		Shakes.MinDamageThreshold.Add(60.f, UPlayerHealthTestShakeLarge::StaticClass());
		Shakes.MinDamageThreshold.Add(10.f, UPlayerHealthTestShakeSmall::StaticClass());
		Shakes.MinDamageThreshold.Add(30.f, UPlayerHealthTestShakeMedium::StaticClass());
		Shakes.EnemyType.Add(EAIType::Humanoid, UPlayerHealthTestShakeHumanoid::StaticClass());
	}
}

void APlayerHealthTestPlayer::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (HealthComponent)
	{
		// Both curves cross 0.5 at half a second; at 1.1 seconds, wrapped to 0.1, the rising one
		// gives 0.1.
		UCurveFloat* Rising = NewObject<UCurveFloat>(this, TEXT("GlitchHitCurve"));
		Rising->FloatCurve.AddKey(0.f, 0.f);
		Rising->FloatCurve.AddKey(1.f, 1.f);
		UCurveFloat* Falling = NewObject<UCurveFloat>(this, TEXT("GlitchDeathCurve"));
		Falling->FloatCurve.AddKey(0.f, 1.f);
		Falling->FloatCurve.AddKey(1.f, 0.f);
		HealthComponent->PostProcessBlendCurve = Rising;
		HealthComponent->AdditionalEffectCurve = Falling;
	}
}

APlayerHealthTestEnemy::APlayerHealthTestEnemy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AIControllerClass = ABaseAIController::StaticClass();
}

void UPlayerHealthTestNotify::Notify(USkeletalMeshComponent* /*MeshComp*/, UAnimSequenceBase* /*Animation*/, const FAnimNotifyEventReference& /*EventReference*/)
{
	++Fired;
}

void UPlayerHealthTestListener::Listen(UFPPHealthComponent& Health)
{
	// AddDynamic binds by function name, so each handler must stay a UFUNCTION.
	Health.OnHealingStateChanged.AddDynamic(this, &UPlayerHealthTestListener::OnHealingStateChanged);
	Health.OnActualDamageTaken.AddDynamic(this, &UPlayerHealthTestListener::OnActualDamageTaken);
	Health.OnDeath.AddDynamic(this, &UPlayerHealthTestListener::OnDeath);
}
