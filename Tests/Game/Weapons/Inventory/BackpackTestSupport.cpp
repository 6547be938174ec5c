/*
 * Gives each backpack test a fresh world and a shared text log of the HUD events raised in it. The
 * fixture takes controller, player, game state and backpack out of that world, then hangs
 * recording widgets on the controller and the player, whose events append to the log the tests
 * compare. Two classes generated at run time answer game state and chip questions natively,
 * through handlers that read and write the raw parameter block.
 */
#include "BackpackTestSupport.h"
#include "CallLog.h"
#include "EventCallText.h"

#include "AbilitySystemComponent.h"
#include "BackpackTestTypes.h"
#include "Blueprint/UserWidget.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/FPPCharacter.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "UObject/UnrealType.h"
#include "Weapons/Inventory/Backpack.h"

namespace BackpackTestSupport
{
TArray<FString>& Calls()
{
	static TArray<FString> Value;
	return Value;
}

namespace
{
UClass* RecordingWidgetClass(UClass* Parent, const TCHAR* Name, std::initializer_list<const TCHAR*> Events)
{
	return MakeRecordingClass(Parent, Name, Events, Calls(), EEventObjectText::ClassName);
}

// The first parameter of an event, as the object or class it holds.
UObject* FirstObjectParameter(const UFunction* Function, void* Parms)
{
	// Walks the properties in declaration order and skips those that hold no object. Class
	// parameters match too, since a class property is an object property.
	for (TFieldIterator<FProperty> It(Function); It; ++It)
	{
		if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(*It))
		{
			return Object->GetObjectPropertyValue_InContainer(Parms);
		}
	}
	return nullptr;
}
} // namespace

UClass* TutorialGameStateClass()
{
	// Built on the first call and reused, so the named class is created once per process. The
	// static pointer is invisible to the garbage collector, hence the rooting below.
	static UClass* Class = []
	{
		UClass* Made = UClass::CreateDerivedClass(AMyGameState::StaticClass(), nullptr, TEXT("BackpackTestGameState_C"));
		Made->SetFunctionHandler(TEXT("IsItemTriggeringTutorials"), [](UObject* Context, void* Parms)
		{
			// The native declaration supplies the parameter layout, so the argument and the bool
			// result are found by offset in Parms.
			const UFunction* Function = AMyGameState::StaticClass()->FindFunctionByName(TEXT("IsItemTriggeringTutorials"));
			const AMyGameState* GameState = Cast<AMyGameState>(Context);
			UClass* Asked = Cast<UClass>(FirstObjectParameter(Function, Parms));
			*Function->GetReturnProperty()->ContainerPtrToValuePtr<bool>(Parms) = GameState && Asked && GameState->ItemsTriggeringTutorials.Contains(Asked);
		});
		Made->AddToRoot();
		return Made;
	}();
	return Class;
}

UClass* BoostOrderedChipClass()
{
	static UClass* Class = []
	{
		UClass* Made = UClass::CreateDerivedClass(ABackpackTestChip::StaticClass(), nullptr, TEXT("BackpackTestChip_C"));
		// Strictly greater: boosts 5 and 3 give true, 3 and 3 give false either way round, as does
		// a missing chip.
		Made->SetFunctionHandler(TEXT("CompareIsGreaterThan"), [](UObject* Context, void* Parms)
		{
			const UFunction* Function = AChipItem::StaticClass()->FindFunctionByName(TEXT("CompareIsGreaterThan"));
			const AChipItem* Self = Cast<AChipItem>(Context);
			const AChipItem* Other = Cast<AChipItem>(FirstObjectParameter(Function, Parms));
			*Function->GetReturnProperty()->ContainerPtrToValuePtr<bool>(Parms) = Self && Other && Self->Boost > Other->Boost;
		});
		Made->AddToRoot();
		return Made;
	}();
	return Class;
}

void FBackpackTest::SetUp()
{
	FTestWorldOptions Options;
	Options.GameModeClass = ABackpackTestGameMode::StaticClass();
	World = MakeUnique<FTestWorld>(Options);
	// A fatal assertion here ends SetUp and skips the test body, but TearDown still runs.
	ASSERT_TRUE(World->IsValid()) << *World->GetError();
	Controller = Cast<AMyPlayerController>(World->GetPlayerController());
	ASSERT_NE(Controller, nullptr);
	Player = Cast<AFPPCharacter>(Controller->GetPawn());
	ASSERT_NE(Player, nullptr);
	State = World->GetWorld()->GetGameState<AMyGameState>();
	ASSERT_NE(State, nullptr);
	Backpack = State->Backpack;
	ASSERT_NE(Backpack, nullptr);

	static UClass* HUDClass = RecordingWidgetClass(UHUDWidget::StaticClass(), TEXT("BackpackTestHUD_C"),
		{TEXT("AddLootInfo"), TEXT("AddIntel"), TEXT("ShowNoSpaceInBackpackInfo"), TEXT("ShowTutorial")});
	static UClass* PlayerHUDClass = RecordingWidgetClass(UFPPHudWidget::StaticClass(), TEXT("BackpackTestPlayerHUD_C"),
		{TEXT("OnAmmoAmountChanged"), TEXT("OnGrenadeAmountChanged"), TEXT("OnGrenadeChanged"), TEXT("OnHealingItemAmountChanged"),
			TEXT("OnHealingItemChanged"), TEXT("OverheatIconUpdate"), TEXT("ShowCombatHUD")});
	HUD = CreateWidget<UHUDWidget>(Controller, HUDClass);
	Controller->HUDObject = HUD;
	PlayerHUD = CreateWidget<UFPPHudWidget>(Controller, PlayerHUDClass);
	Player->FPPHUDWidget = PlayerHUD;

	Attributes = Player->AbilitySystemComponent->GetAttributeSetBase();
	ASSERT_NE(Attributes, nullptr) << "the player's ability system makes its attribute set";
	// High enough that the cap stays out of the way; tests about the cap set their own.
	Attributes->InitTotalHealingItemCap(100.f);

	// Empty first, then clear the log, so that events raised by emptying don't count towards the
	// test.
	Backpack->EmptyBackpack();
	Calls().Reset();
}

void FBackpackTest::TearDown()
{
	// The world goes first, so anything logged while it closes is cleared too.
	World.Reset();
	Calls().Reset();
}

TArray<FString> FBackpackTest::Layout() const
{
	TArray<FString> Entries;
	for (const FBackpackSlot& Slot : Backpack->Slots)
	{
		FString Name = Slot.ItemClass ? Slot.ItemClass->GetName() : TEXT("empty");
		// A stack of 10 BackpackTestAmmo reads "Ammo:10".
		Name.RemoveFromStart(TEXT("BackpackTest"));
		Entries.Add(FString::Printf(TEXT("%s:%d"), *Name, Slot.Amount));
	}
	return Entries;
}

int32 FBackpackTest::CountCalls(const FString& Call) const
{
	// The leading :: reaches the free function, which this method's name would otherwise hide.
	return ::CountCalls(Calls(), Call);
}
} // namespace BackpackTestSupport
