// Attributes: found through reflection, their accessors and hooks, their text form in content,
// the ability system component's attribute API, and SaveGame attributes through a save.

#include "AttributeTestTypes.h"
#include "Content/ContentLoader.h"
#include "Engine/DataTable.h"
#include "Kismet/GameplayStatics.h"
#include "Logging/ScopedLogCapture.h"
#include "ScopedMountPoint.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "Serialization/ObjectAndNameAsStringProxyArchive.h"
#include "Serialization/TaggedPropertySerializer.h"
#include "TestWorld.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace AttributeTests
{
TEST(Attributes, AttributesAreTheSetsAttributePropertiesFoundThroughReflection)
{
	TArray<FGameplayAttribute> Attributes;
	UAttributeSet::GetAttributesFromSetClass(UAttrTestSet::StaticClass(), Attributes);
	// Health, Shield and Speed; the int32 Revision is not counted.
	ASSERT_EQ(Attributes.Num(), 3);
	EXPECT_EQ(Attributes[0], UAttrTestSet::GetHealthAttribute());
	EXPECT_EQ(Attributes[1].GetName(), TEXT("Shield"));
	EXPECT_EQ(Attributes[2], UAttrTestSet::GetSpeedAttribute());
	// Speed is a bare float, so it has no separate base value.
	EXPECT_FALSE(Attributes[2].IsGameplayAttributeDataProperty());
	for (const FGameplayAttribute& Attribute : Attributes)
	{
		EXPECT_TRUE(Attribute.IsValid());
		EXPECT_EQ(Attribute.GetAttributeSetClass(), UAttrTestSet::StaticClass());
	}
	// A property of another kind is no attribute.
	EXPECT_FALSE(FGameplayAttribute(UAttrTestSet::StaticClass()->FindPropertyByName(FName(TEXT("Revision")))).IsValid());
	EXPECT_FALSE(FGameplayAttribute().IsValid());
	EXPECT_NE(UAttrTestSet::GetHealthAttribute(), UAttrTestSet::GetShieldAttribute());

	// Hashed by property: usable as a map key.
	TMap<FGameplayAttribute, int32> ByAttribute;
	ByAttribute.Add(UAttrTestSet::GetHealthAttribute(), 1);
	ByAttribute.Add(UAttrTestSet::GetShieldAttribute(), 2);
	// The map was filled through the accessors and is read with the attributes found by
	// reflection, so both kinds must hash and compare alike.
	EXPECT_EQ(ByAttribute.FindRef(Attributes[0]), 1);
	EXPECT_EQ(ByAttribute.FindRef(Attributes[1]), 2);

	TArray<FGameplayAttribute> Saved;
	UAttributeSet::GetAttributesFromSetClass(UAttrTestSaveSet::StaticClass(), Saved);
	// Twenty saved and two unsaved: the SaveGame flag has no say in what counts as an attribute.
	EXPECT_EQ(Saved.Num(), 22);
}

TEST(Attributes, AccessorsAndHooksWithoutAnAbilitySystem)
{
	// Its outer is a package, not an actor, so the set has no ability system component to go
	// through.
	UAttrTestSet* Set = NewObject<UAttrTestSet>(GetTransientPackage());
	Set->InitHealth(40.f);
	EXPECT_FLOAT_EQ(Set->Health.GetBaseValue(), 40.f);
	EXPECT_FLOAT_EQ(Set->GetHealth(), 40.f);
	// InitHealth bypasses the hooks, so nothing was logged.
	EXPECT_TRUE(Set->ChangeLog.IsEmpty());

	// Without an owning ability system a setter sets both values, through the hooks.
	Set->SetShield(80.f);
	// PreAttributeChange cuts 80 to 50 for the current value only, so the base keeps the 80 that
	// was asked for.
	EXPECT_FLOAT_EQ(Set->GetShield(), 50.f);
	EXPECT_FLOAT_EQ(Set->Shield.GetBaseValue(), 80.f);
	ASSERT_EQ(Set->ChangeLog.Num(), 1);
	EXPECT_EQ(Set->ChangeLog[0], TEXT("Shield 0->50"));

	float NewValue = -5.f;
	UAttrTestSet::GetShieldAttribute().SetNumericValueChecked(NewValue, Set);
	// The value is passed by reference and comes back as stored: -5 goes in and the clamp returns
	// 0.
	EXPECT_FLOAT_EQ(NewValue, 0.f);
	EXPECT_FLOAT_EQ(UAttrTestSet::GetShieldAttribute().GetNumericValue(Set), 0.f);

	// A plain float attribute reads and writes the float itself.
	EXPECT_FLOAT_EQ(UAttrTestSet::GetSpeedAttribute().GetNumericValue(Set), 600.f);
	float Speed = 450.f;
	UAttrTestSet::GetSpeedAttribute().SetNumericValueChecked(Speed, Set);
	EXPECT_FLOAT_EQ(Set->Speed, 450.f);

	// Reading an attribute on a set of another class gives 0.
	UAttrTestSaveSet* Other = NewObject<UAttrTestSaveSet>(GetTransientPackage());
	// The set's class is checked before the property is read, so a foreign set gives 0 instead of
	// some other member's memory.
	EXPECT_FLOAT_EQ(UAttrTestSet::GetHealthAttribute().GetNumericValue(Other), 0.f);
	EXPECT_EQ(UAttrTestSet::GetHealthAttribute().GetGameplayAttributeData(Other), nullptr);
}

// One text to parse with its outcome. Success and finding an attribute are separate: "None" parses
// without error yet names nothing. ErrorPart is null when the error text is not checked.
struct FTextCase
{
	const TCHAR* Text;
	const TCHAR* ExpectedName;  // null: no attribute
	bool bExpectOk;
	const TCHAR* ErrorPart;
};

TEST(Attributes, TextFormNamesTheSetClassAndProperty)
{
	const TArray<FTextCase> Cases = {
		{TEXT("/Script/GameplayAbilitiesAttributesTests.AttrTestSet.Health"), TEXT("Health"), true, nullptr},
		{TEXT("AttrTestSet.Shield"), TEXT("Shield"), true, nullptr},
		{TEXT("UAttrTestSet.Speed"), TEXT("Speed"), true, nullptr},
		{TEXT("/Script/GameplayAbilitiesAttributesTests.AttrTestSet:Health"), TEXT("Health"), true, nullptr},
		{TEXT("None"), nullptr, true, nullptr},
		{TEXT(""), nullptr, true, nullptr},
		{TEXT("Health"), nullptr, false, TEXT("Class.Property")},
		{TEXT("AttrTestSet."), nullptr, false, TEXT("Class.Property")},
		{TEXT("NoSuchSet.Health"), nullptr, false, TEXT("NoSuchSet")},
		{TEXT("AttrTestSet.Revision"), nullptr, false, TEXT("Revision")},
		{TEXT("AttrTestActor.AbilitySystem"), nullptr, false, TEXT("AttrTestActor")},
	};
	for (const FTextCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		// Starts as a valid attribute, so a failed or attribute-less parse has to clear it; a
		// leftover Health would fail the validity check below.
		FGameplayAttribute Attribute = UAttrTestSet::GetHealthAttribute();
		FString Error;
		EXPECT_EQ(FGameplayAttribute::FromText(Case.Text, Attribute, &Error), Case.bExpectOk);
		EXPECT_EQ(Attribute.IsValid(), Case.ExpectedName != nullptr);
		if (Case.ExpectedName)
		{
			EXPECT_EQ(Attribute.GetName(), Case.ExpectedName);
			// Written back as the set's path and the property, read again to the same attribute.
			FGameplayAttribute Again;
			// A short form such as AttrTestSet.Shield is written back with its full path, so this
			// also parses the long form.
			EXPECT_TRUE(FGameplayAttribute::FromText(Attribute.ToText(), Again));
			EXPECT_EQ(Again, Attribute);
		}
		if (Case.ErrorPart)
		{
			// The message must name the part that was wrong, such as the unknown class in
			// NoSuchSet.Health.
			EXPECT_TRUE(Error.Contains(Case.ErrorPart)) << *Error;
		}
	}
	EXPECT_EQ(UAttrTestSet::GetHealthAttribute().ToText(), TEXT("/Script/GameplayAbilitiesAttributesTests.AttrTestSet.Health"));
	EXPECT_EQ(FGameplayAttribute().ToText(), TEXT("None"));

	// Inside a struct's text, through reflection, as ini and console values go.
	const UScriptStruct* RowStruct = FAttrTestRow::StaticStruct();
	// Works on the property alone, so the text goes through the struct's reflection and not
	// through a direct call to FromText.
	const FProperty* Reference = RowStruct->FindPropertyByName(FName(TEXT("AttributeReference")));
	ASSERT_NE(Reference, nullptr);
	FAttrTestRow Row;
	EXPECT_TRUE(Reference->ImportTextValue(TEXT("AttrTestSet.Shield"), Reference->ContainerPtrToValuePtr<void>(&Row)));
	EXPECT_EQ(Row.AttributeReference, UAttrTestSet::GetShieldAttribute());
	// Read from the short name but written with the full script path.
	EXPECT_EQ(Reference->ExportTextValue(Reference->ContainerPtrToValuePtr<void>(&Row)), TEXT("/Script/GameplayAbilitiesAttributesTests.AttrTestSet.Shield"));
}

TEST(Attributes, DataTableRowsNameAttributesAndBadNamesAreReported)
{
	// The table's /Test path cannot be resolved until the fixture content is mounted.
	MountTestFixtureContent();
	const UDataTable* Table = LoadObject<UDataTable>(nullptr, TEXT("/Test/Abilities/DT_AttributeReferences"));
	ASSERT_NE(Table, nullptr);
	const FAttrTestRow* ByPath = Table->FindRow<FAttrTestRow>(FName(TEXT("ByPath")), TEXT("test"));
	const FAttrTestRow* Plain = Table->FindRow<FAttrTestRow>(FName(TEXT("Plain")), TEXT("test"));
	const FAttrTestRow* Bad = Table->FindRow<FAttrTestRow>(FName(TEXT("Bad")), TEXT("test"));
	ASSERT_TRUE(ByPath && Plain && Bad);
	EXPECT_EQ(ByPath->AttributeReference, UAttrTestSet::GetHealthAttribute());
	EXPECT_EQ(ByPath->SecondaryAttributeReference, UAttrTestSet::GetShieldAttribute());
	EXPECT_EQ(Plain->AttributeReference, UAttrTestSet::GetSpeedAttribute());
	EXPECT_FALSE(Plain->SecondaryAttributeReference.IsValid());
	// A name that cannot be resolved leaves the attribute invalid, but the row itself still loads
	// and can be found.
	EXPECT_FALSE(Bad->AttributeReference.IsValid());
	EXPECT_FALSE(Bad->SecondaryAttributeReference.IsValid());

	const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(TEXT("/Test/Abilities/DT_AttributeReferences"));
	// One error for each of the two reference properties; the unset secondary attribute of the
	// Plain row adds none.
	ASSERT_EQ(Errors.Num(), 2);
	EXPECT_TRUE(Errors[0].File.Contains(TEXT("DT_AttributeReferences.json")));
	EXPECT_TRUE(Errors[0].Property.Contains(TEXT("AttributeReference"))) << *Errors[0].Property;
	EXPECT_TRUE(Errors[1].Property.Contains(TEXT("SecondaryAttributeReference"))) << *Errors[1].Property;
}

// One operation applied to a base of 20, with the base it must leave behind.
struct FModCase
{
	const char* Name;
	EGameplayModOp::Type Op;
	float Magnitude;
	float ExpectedBase;
};

TEST(Attributes, TheComponentReadsSetsAndModifiesAttributesOfItsSets)
{
	FTestWorld TestWorld(FTestWorldOptions::WithoutPlayer());
	AAttrTestActor* Actor = TestWorld.Spawn<AAttrTestActor>();
	ASSERT_NE(Actor, nullptr);
	UAbilitySystemComponent* AbilitySystem = Actor->AbilitySystem;
	const FGameplayAttribute Health = UAttrTestSet::GetHealthAttribute();

	// The owner's set subobject was taken on at initialisation; asking again makes nothing new.
	EXPECT_EQ(AbilitySystem->GetOrCreateAttributeSubobject(UAttrTestSet::StaticClass()), Actor->Attributes);
	// The actor starts without a set of this class, so one is made with the actor as its outer,
	// and asking again returns the same object.
	const UAttributeSet* Made = AbilitySystem->GetOrCreateAttributeSubobject(UAttrTestSaveSet::StaticClass());
	ASSERT_NE(Made, nullptr);
	EXPECT_EQ(Made->GetOuter(), Actor);
	EXPECT_EQ(AbilitySystem->GetOrCreateAttributeSubobject(UAttrTestSaveSet::StaticClass()), Made);
	// The actor's own set and the one just made; the repeated requests added nothing.
	EXPECT_EQ(AbilitySystem->GetSpawnedAttributes().Num(), 2);
	EXPECT_EQ(AbilitySystem->GetOrCreateAttributeSubobject(nullptr), nullptr);
	EXPECT_EQ(Made->GetOwningAbilitySystemComponent(), AbilitySystem);

	// From 20: 20 + 5 = 25, 20 * 3 = 60, 20 / 4 = 5, an override gives 7 whatever came before, and
	// 20 - 1 = 19.
	const TArray<FModCase> Cases = {
		{"additive", EGameplayModOp::Additive, 5.f, 25.f},
		{"multiplicitive", EGameplayModOp::Multiplicitive, 3.f, 60.f},
		{"division", EGameplayModOp::Division, 4.f, 5.f},
		{"override", EGameplayModOp::Override, 7.f, 7.f},
		{"add final", EGameplayModOp::AddFinal, -1.f, 19.f},
	};
	for (const FModCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Set anew for every case, so that no result builds on the one before.
		AbilitySystem->SetNumericAttributeBase(Health, 20.f);
		AbilitySystem->ApplyModToAttribute(Health, Case.Op, Case.Magnitude);
		EXPECT_FLOAT_EQ(AbilitySystem->GetNumericAttributeBase(Health), Case.ExpectedBase);
		// No effects are active and Health has no clamp, so the current value has to match the
		// base through the component and through the set.
		EXPECT_FLOAT_EQ(AbilitySystem->GetNumericAttribute(Health), Case.ExpectedBase);
		EXPECT_FLOAT_EQ(Actor->Attributes->GetHealth(), Case.ExpectedBase);
	}

	// The generated setter goes through the component, so the change is reported.
	TArray<float> Reported;
	AbilitySystem->GetGameplayAttributeValueChangeDelegate(UAttrTestSet::GetShieldAttribute()).AddLambda([&Reported](const FOnAttributeChangeData& Data) {
		Reported.Add(Data.OldValue);
		Reported.Add(Data.NewValue);
	});
	Actor->Attributes->SetShield(70.f);
	// A single report with the old value and the clamped new one. The base still holds the 70 that
	// was asked for.
	EXPECT_EQ(Reported, (TArray<float>{0.f, 50.f}));
	EXPECT_FLOAT_EQ(AbilitySystem->GetNumericAttributeBase(UAttrTestSet::GetShieldAttribute()), 70.f);

	// A plain float attribute's base is its value.
	AbilitySystem->SetNumericAttributeBase(UAttrTestSet::GetSpeedAttribute(), 300.f);
	// With one stored number, writing the base also changes what the set's member reads.
	EXPECT_FLOAT_EQ(AbilitySystem->GetNumericAttributeBase(UAttrTestSet::GetSpeedAttribute()), 300.f);
	EXPECT_FLOAT_EQ(Actor->Attributes->Speed, 300.f);

	// Without a set for it: 0, and a warning on writes.
	AAttrTestActor* Bare = TestWorld.Spawn<AAttrTestActor>();
	ASSERT_NE(Bare, nullptr);
	// Created after the spawn, so it captures only what the calls below log.
	FScopedLogCapture Log;
	// This actor has a UAttrTestSet but no UAttrTestSaveSet, so the component has nowhere to write
	// WeaponsLevel; the value read afterwards is 0, not 3.
	Bare->AbilitySystem->SetNumericAttributeBase(UAttrTestSaveSet::GetWeaponsLevelAttribute(), 3.f);
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("WeaponsLevel")));
	EXPECT_FLOAT_EQ(Bare->AbilitySystem->GetNumericAttribute(UAttrTestSaveSet::GetWeaponsLevelAttribute()), 0.f);
}

TEST(Attributes, SaveGameAttributesRoundTripThroughASaveGameInMemory)
{
	TArray<FGameplayAttribute> Attributes;
	UAttributeSet::GetAttributesFromSetClass(UAttrTestSaveSet::StaticClass(), Attributes);
	ASSERT_EQ(Attributes.Num(), 22);

	UAttrTestSaveSet* Source = NewObject<UAttrTestSaveSet>(GetTransientPackage());
	for (int32 Index = 0; Index < Attributes.Num(); ++Index)
	{
		// Works for every attribute of this set because none is a plain float, for which there
		// would be no data struct.
		FGameplayAttributeData* Data = Attributes[Index].GetGameplayAttributeData(Source);
		ASSERT_NE(Data, nullptr);
		// Index 3 gets base 4.25 and current 6.5. The two differ at every index and are never 0,
		// so a swapped, shared or lost value shows up after loading.
		Data->SetBaseValue(float(Index) + 1.25f);
		Data->SetCurrentValue(float(Index) * 2.f + 0.5f);
	}

	UAttrTestSaveGame* Save = NewObject<UAttrTestSaveGame>(GetTransientPackage());
	{
		FMemoryWriter Writer(Save->AttributeBytes);
		FObjectAndNameAsStringProxyArchive Ar(Writer, false);
		// Has to be set before serialising: it makes the archive pass over properties without the
		// SaveGame flag.
		Ar.ArIsSaveGame = true;
		// Writes each property with a tag that identifies it, so reading does not rest on the
		// position of the bytes.
		SerializeObjectTaggedProperties(Ar, Source);
		ASSERT_FALSE(Ar.IsError());
	}
	TArray<uint8> SaveData;
	// The set's bytes are wrapped a second time here: they travel as a plain array inside the
	// save-game object, which is itself turned into bytes.
	ASSERT_TRUE(UGameplayStatics::SaveGameToMemory(Save, SaveData));
	const UAttrTestSaveGame* Loaded = Cast<UAttrTestSaveGame>(UGameplayStatics::LoadGameFromMemory(SaveData));
	ASSERT_NE(Loaded, nullptr);

	// A new set starts at 0 throughout, so a value other than 0 can only have come from the save.
	UAttrTestSaveSet* Dest = NewObject<UAttrTestSaveSet>(GetTransientPackage());
	{
		FMemoryReader Reader(Loaded->AttributeBytes);
		FObjectAndNameAsStringProxyArchive Ar(Reader, true);
		// The reading side needs the same flag, so that both archives select the same properties.
		Ar.ArIsSaveGame = true;
		SerializeObjectTaggedProperties(Ar, Dest);
		ASSERT_FALSE(Ar.IsError());
	}
	int32 NumSaved = 0;
	for (int32 Index = 0; Index < Attributes.Num(); ++Index)
	{
		SCOPED_TRACE(*Attributes[Index].GetName());
		// Asks the property itself, so the expected values follow the declarations in the set and
		// not a list kept here.
		const bool bSaved = Attributes[Index].GetUProperty()->HasAnyPropertyFlags(CPF_SaveGame);
		NumSaved += bSaved ? 1 : 0;
		const FGameplayAttributeData* Data = Attributes[Index].GetGameplayAttributeData(Dest);
		// SkillBonusFocus at index 20 had base 21.25 in the source but must read 0 here, as it was
		// never written.
		EXPECT_FLOAT_EQ(Data->GetBaseValue(), bSaved ? float(Index) + 1.25f : 0.f);
		EXPECT_FLOAT_EQ(Data->GetCurrentValue(), bSaved ? float(Index) * 2.f + 0.5f : 0.f);
	}
	// Keeps the loop honest: if a property lost its flag, the checks above would simply expect 0
	// for it and pass.
	EXPECT_EQ(NumSaved, 20);
}
}
