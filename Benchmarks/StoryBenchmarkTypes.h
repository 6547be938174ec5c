/*
 * Builds a variable store and a script table that story conditions can be run against in memory.
 * Constructing the store creates 42 set objects, and each of them creates its own typed variables.
 * The store then goes through the sets in number order, letting each register its variables under
 * full names such as Bench12.Var03 before it joins VariableSets. The scripts object fills its
 * tables in its own constructor and must be given a store through BindGlobals afterwards, since
 * its one real condition yields false until then. That condition reads the shared variables
 * through typed members, with no search by name.
 */
#pragma once

// A story vocabulary of the game's size for the story runtime benchmarks: 255 variables in 42
// namespaces (flags, numbers and one text), built the way the game's generated classes build
// theirs, and a scripts object whose tables hold as many entries as the game's.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"
#include "GlobalVariables/ArticyString.h"
#include "Scripts/ArticyExpressoScripts.h"
#include "Templates/Casts.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "StoryBenchmarkTypes.generated.h"

// First of the three namespaces with seven variables (Bench00 to Bench02). The other 39 hold six,
// so the total is 3 * 7 + 39 * 6 = 21 + 234 = 255. Adding or dropping a variable in any set moves
// the store away from that size.
UCLASS()
class UStoryBenchBench00Variables : public UArticyBaseVariableSet
{
	// Expands to the reflection code that the engine's header tool writes for this class into the
	// generated header. The public label after it is needed: class members are private by default,
	// and the store calls Init from outside.
	GENERATED_BODY()

public:
	// Creation sits here because CreateDefaultSubobject may be called only while an object is
	// being constructed. Registration is split off into Init because it also needs the store,
	// which a constructor without parameters cannot be given.
	UStoryBenchBench00Variables()
	{
		// The text is the object's name inside this set and must differ from the other names given
		// here. It can recur in other sets, because each variable has its own set as outer:
		// Bench00 and Bench01 both own a Var00.
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		// The number among the flags. Type argument and field type have to agree, so turning a
		// variable into another type means changing this line, the declaration and the starting
		// value in Init together.
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
		Var06 = CreateDefaultSubobject<UArticyBool>(TEXT("Var06"));
	}
	// Gives the store a full name and a starting value for each variable of the set. It passes the
	// object pointers on as they stand, so the constructor must have run first. Store is still
	// inside its own constructor when it makes this call, but its base class part is complete by
	// then.
	void Init(UArticyGlobalVariables* Store)
	{
		// The full name is the namespace, a dot and the variable, written out by hand and not
		// derived from the object's name, which is just Var00. The text of the script condition
		// further down uses the same form. FName compares without regard to case, so names that
		// differ only in case count as one.
		RegisterVariable(Var00.Get(), FName(TEXT("Bench00.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench00.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench00.Var02")), Store, false);
		// The starting value matches the kind of variable: 0 for the number, false for the flags
		// around it.
		RegisterVariable(Var03.Get(), FName(TEXT("Bench00.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench00.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench00.Var05")), Store, false);
		RegisterVariable(Var06.Get(), FName(TEXT("Bench00.Var06")), Store, false);
	}

	// UPROPERTY makes the reference visible to the garbage collector, so the variable lives as
	// long as its set can be reached. An unmarked pointer would not keep the object alive.
	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	// Typed and public, so C++ code can read the number as Var03->Get() without a cast or a
	// search. The script condition does this on the Bench12 set.
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
	// The seventh variable. Bench00, Bench01 and Bench02 have it, the later sets end at Var05, so
	// code that names Var06 compiles against these three classes only.
	UPROPERTY()
	TObjectPtr<UArticyBool> Var06;
};

// Same layout as Bench00 under another prefix. As each namespace is its own class, the store can
// hold each as a member of its exact type, and each Init carries its own names.
UCLASS()
class UStoryBenchBench01Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	// The seven objects exist before anyone can call Init on the set, since the store's
	// CreateDefaultSubobject call returns only after this constructor has finished.
	UStoryBenchBench01Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
		Var06 = CreateDefaultSubobject<UArticyBool>(TEXT("Var06"));
	}
	// A new variable takes three matching edits in a set: the field, its creation in the
	// constructor and a line here. Without the creation, the field would be null when it is passed
	// on. Without the line here, the object would exist but this class would not have given the
	// store its full name.
	void Init(UArticyGlobalVariables* Store)
	{
		// The eighth registration of 255. The store calls Init from Bench00 upward and each Init
		// goes through its variables in number order, so the seven of Bench00 come first.
		RegisterVariable(Var00.Get(), FName(TEXT("Bench01.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench01.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench01.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench01.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench01.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench01.Var05")), Store, false);
		RegisterVariable(Var06.Get(), FName(TEXT("Bench01.Var06")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var06;
};

// Last of the larger sets; the running count stands at 21 after it. From Bench03 on, the set with
// number n ends at 6 * n + 9: 27 for Bench03, 81 for Bench12 and 255 for Bench41.
UCLASS()
class UStoryBenchBench02Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench02Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
		Var06 = CreateDefaultSubobject<UArticyBool>(TEXT("Var06"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		// The prefix has to change with the class. The compiler does not compare this text with
		// the class name, so a Bench01 left over from copying would still build, and the store
		// would be handed a full name that is already in use.
		RegisterVariable(Var00.Get(), FName(TEXT("Bench02.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench02.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench02.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench02.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench02.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench02.Var05")), Store, false);
		RegisterVariable(Var06.Get(), FName(TEXT("Bench02.Var06")), Store, false);
	}

	// Declaration order follows the numbers, but nothing in the set depends on it: the constructor
	// and Init refer to the fields by name, not by position.
	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var06;
};

// The one namespace with a text: Var00 is a UArticyString here, where the other sets have a flag.
// Over the whole store this makes 212 flags, 42 numbers and 1 text, 255 together. It is also the
// first set with six variables.
UCLASS()
class UStoryBenchBench03Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench03Variables()
	{
		// This creation differs in type from the Var00 of the other sets, so a block copied from a
		// neighbour would not fit here.
		Var00 = CreateDefaultSubobject<UArticyString>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		// The text takes a default-constructed FString as its starting value, in the place where
		// flags pass false and numbers pass 0.
		RegisterVariable(Var00.Get(), FName(TEXT("Bench03.Var00")), Store, FString());
		RegisterVariable(Var01.Get(), FName(TEXT("Bench03.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench03.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench03.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench03.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench03.Var05")), Store, false);
	}

	// Code that handles Var00 the same way in each namespace has to allow for this one: it has no
	// flag to read here, and the type of the variable must be checked first when it is reached
	// through a base class.
	UPROPERTY()
	TObjectPtr<UArticyString> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// First set with the common layout of six variables, Var03 a number and the rest flags. Bench04 to
// Bench41 repeat it, 38 classes that differ in class name and name prefix and in nothing else.
UCLASS()
class UStoryBenchBench04Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench04Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	// Covers registrations 28 to 33, because the four sets before it account for 7 + 7 + 7 + 6 =
	// 27.
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench04.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench04.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench04.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench04.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench04.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench04.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	// The number has the same slot, Var03, in all 42 sets. A benchmark that needs a numeric
	// variable can therefore pick any namespace and use this member.
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Registrations 34 to 39. As with the other sets of six, one instance stands for seven objects:
// the set itself and its variables.
UCLASS()
class UStoryBenchBench05Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	// This also runs for the class default object, as constructors of UObject classes do. The
	// default object of the set owns six variables of its own, on which Init is not called by the
	// store, because the store calls it on the instances it created itself.
	UStoryBenchBench05Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench05.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench05.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench05.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench05.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench05.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench05.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Seventh set to be added to VariableSets. The store adds in the order of the set numbers, so the
// sets are found there in the same order as their names.
UCLASS()
class UStoryBenchBench06Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench06Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	// Store is handed on without a check, so the caller must supply a valid one. The store meets
	// this by passing itself.
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench06.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench06.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench06.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench06.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench06.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench06.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// A variable sits three levels deep in the object tree: the store owns Bench07, and Bench07 owns
// Var00. The full name used in scripts shows just the last two of these.
UCLASS()
class UStoryBenchBench07Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench07Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		// The full name is a single FName with a dot in it, not a pair of names. Whoever looks up
		// a variable this way has to use the complete text, Bench07.Var00, and not the variable's
		// part alone.
		RegisterVariable(Var00.Get(), FName(TEXT("Bench07.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench07.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench07.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench07.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench07.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench07.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Numbers below ten keep their leading zero in the class name, the object names and the full
// names. Bench8.Var0 would be a different name from Bench08.Var00.
UCLASS()
class UStoryBenchBench08Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench08Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	// The calls do not build on one another: none uses a result of the one before. What their
	// order fixes is the sequence in which the store hears of the variables.
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench08.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench08.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench08.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench08.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench08.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench08.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// The running count reaches 63 with this set, 6 * 9 + 9.
UCLASS()
class UStoryBenchBench09Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench09Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	// Calling this a second time on the same set would hand the store the same six full names
	// again. The store's constructor calls it once per instance.
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench09.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench09.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench09.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench09.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench09.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench09.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// The scripts object below has no condition or instruction that reads this set. Like most of the
// namespaces, it gives the store its bulk.
UCLASS()
class UStoryBenchBench10Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench10Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench10.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench10.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench10.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench10.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench10.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench10.Var05")), Store, false);
	}

	// The set does not delete its variables anywhere. They are garbage collected objects, and once
	// the set can no longer be reached they can be collected together with it.
	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Last set before the one that the script condition reads first. 75 variables have been registered
// when its Init returns.
UCLASS()
class UStoryBenchBench11Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench11Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench11.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench11.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench11.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench11.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench11.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench11.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// The script condition depends on this set: its first half tests Var03. Renaming the class, the
// member or the full name, or changing the type of Var03, has to be carried over to
// TwoReadCondition and to the lambda that stands for it.
UCLASS()
class UStoryBenchBench12Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench12Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		// The number that the condition compares with 3. It has to remain a UArticyInt, because
		// the lambda applies >= 3 to what Get() returns.
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench12.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench12.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench12.Var02")), Store, false);
		// The 79th registration: 75 come from the sets before, and this is the fourth in its own
		// set. Starting at 0, it fails the test >= 3, so the condition is false on a fresh store
		// until a caller raises the value to 3 or more.
		RegisterVariable(Var03.Get(), FName(TEXT("Bench12.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench12.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench12.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	// Read directly by the lambda in the scripts object, which does not test this pointer. It
	// relies on the constructor above having filled it.
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// First of the 27 sets, Bench13 to Bench39, that lie between the two namespaces the condition
// reads.
UCLASS()
class UStoryBenchBench13Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench13Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	// The starting values are given here and nowhere else in the class. The constructor creates
	// the variables without a value, so changing a default means changing the last argument of a
	// call below.
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench13.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench13.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench13.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench13.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench13.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench13.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Removing a whole set like this one would touch four places in the store: the creation, the Init
// call, the Add to VariableSets and the field. The total would fall by six, from 255 to 249.
UCLASS()
class UStoryBenchBench14Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench14Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		// Get() turns the TObjectPtr into the plain pointer that is passed to the registration.
		// The field keeps its reference, so the set still holds the variable afterwards.
		RegisterVariable(Var00.Get(), FName(TEXT("Bench14.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench14.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench14.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench14.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench14.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench14.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Registrations 94 to 99, from 6 * 15 + 4 to 6 * 15 + 9.
UCLASS()
class UStoryBenchBench15Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench15Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	// Each set class declares its own Init with its own names in it, which is why the store calls
	// it through the typed fields one set at a time.
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench15.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench15.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench15.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench15.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench15.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench15.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Five flags and one number. A mix of types within one namespace means that a walk over a set's
// variables meets more than one variable class.
UCLASS()
class UStoryBenchBench16Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	// Once assigned here, the fields are not pointed at other objects by this class. A changed
	// story value is a change inside the variable object, so pointers taken to a variable stay
	// good while its set is alive.
	UStoryBenchBench16Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench16.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench16.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench16.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench16.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench16.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench16.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// With this set the running count is 111, and 18 of the 42 sets have been registered.
UCLASS()
class UStoryBenchBench17Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench17Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		// The text literal is turned into an FName each time a store is built, so one construction
		// makes 255 full names in this way. That is setup work, which a benchmark should keep
		// apart from the reads it measures.
		RegisterVariable(Var00.Get(), FName(TEXT("Bench17.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench17.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench17.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench17.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench17.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench17.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// One of the 44 reflected classes in this header: 42 sets, the store and the scripts object. Each
// needs its own UCLASS and GENERATED_BODY pair.
UCLASS()
class UStoryBenchBench18Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench18Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench18.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench18.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench18.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench18.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench18.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench18.Var05")), Store, false);
	}

	// A flag is an object with a value inside, not a bool. Testing the field itself tells whether
	// the object exists; the value has to be asked of the object, as the condition does with
	// GetByte() on Bench40.
	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Registrations 118 to 123. The set after it holds the middle of the 255.
UCLASS()
class UStoryBenchBench19Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench19Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench19.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench19.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench19.Var02")), Store, false);
		// The number is the fourth registration of its set, after three flags. In a set n from
		// Bench03 on, it is number 6 * n + 7 overall, here 121.
		RegisterVariable(Var03.Get(), FName(TEXT("Bench19.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench19.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench19.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// The middle of the store: registration 128 of 255 is this set's Var04, as the set covers 124 to
// 129.
UCLASS()
class UStoryBenchBench20Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench20Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	// Runs after all 42 sets have been created, since the store finishes its creations before the
	// first Init. Sets with higher numbers therefore exist by now but have not yet registered.
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench20.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench20.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench20.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench20.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench20.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench20.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Second half of the namespaces begins here, 21 sets before it and 21 from this one on. By
// variables the halves are uneven, 129 to 126, because the three larger sets are all in the first.
UCLASS()
class UStoryBenchBench21Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench21Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench21.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench21.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench21.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench21.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench21.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench21.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Registrations 136 to 141. Nothing outside the store refers to this set in the code of this
// header.
UCLASS()
class UStoryBenchBench22Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	// The names given here match the field names by convention alone. The field is what C++ code
	// uses; the text is what the engine shows and searches as the object's name.
	UStoryBenchBench22Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench22.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench22.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench22.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench22.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench22.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench22.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// The running count is 147 after this set.
UCLASS()
class UStoryBenchBench23Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench23Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	// Init returns nothing, so a caller does not learn from it how many variables were registered.
	// The number is fixed by the calls in the body, six here.
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench23.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench23.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench23.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench23.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench23.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench23.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Like its neighbours, it adds no behaviour to the base class: a constructor, a registration step
// and the fields are the whole of it.
UCLASS()
class UStoryBenchBench24Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench24Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench24.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench24.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench24.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench24.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench24.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench24.Var05")), Store, false);
	}

	// The fields are public and can be assigned from outside, but the store was given the object
	// that the field pointed to during Init. Pointing the field at another object later would
	// leave the two apart.
	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Registrations 154 to 159, five flags and a number.
UCLASS()
class UStoryBenchBench25Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench25Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench25.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench25.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench25.Var02")), Store, false);
		// A plain literal 0 fits the UArticyInt. If the variable were to start above zero, this
		// argument would be the place; Bench12.Var03, for example, would need 3 here for the first
		// half of the condition to hold from the start.
		RegisterVariable(Var03.Get(), FName(TEXT("Bench25.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench25.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench25.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Set number 26 in the store, and one that the real condition does not touch: a benchmark may
// change its values without altering the result of that condition.
UCLASS()
class UStoryBenchBench26Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench26Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench26.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench26.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench26.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench26.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench26.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench26.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// The count stands at 171 after this set, 6 * 27 + 9.
UCLASS()
class UStoryBenchBench27Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench27Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	// The variables are registered with the store that is passed in, not with one found globally.
	// Two stores can thus exist side by side, each with its own Bench27 and its own values.
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench27.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench27.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench27.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench27.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench27.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench27.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Registrations 172 to 177.
UCLASS()
class UStoryBenchBench28Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	// No step here can see the store, and none of the variables has a full name yet. Work that
	// needs either of them belongs in Init.
	UStoryBenchBench28Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench28.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench28.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench28.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench28.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench28.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench28.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Ends at 183 registrations, which leaves 72 for the twelve sets after it, 12 * 6.
UCLASS()
class UStoryBenchBench29Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench29Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench29.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench29.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench29.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench29.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench29.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench29.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// The two digits in the class name, in the prefix of the full names and in the store's field all
// have to say 30. Three of these spellings are checked by the compiler only where one C++ name
// refers to another; the texts are not.
UCLASS()
class UStoryBenchBench30Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench30Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench30.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench30.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench30.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench30.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench30.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench30.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Registrations 190 to 195.
UCLASS()
class UStoryBenchBench31Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench31Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench31.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench31.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench31.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench31.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench31.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench31.Var05")), Store, false);
	}

	// The comment-free macro carries no specifiers, so the field is known to reflection and to the
	// garbage collector but is not marked for editing or for access from Blueprints.
	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Three quarters of the sets lie before or at this point, and the count is 201.
UCLASS()
class UStoryBenchBench32Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench32Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	// The same Store pointer goes into each of the six calls, so a set cannot end up split between
	// two stores.
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench32.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench32.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench32.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench32.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench32.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench32.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Registrations 202 to 207.
UCLASS()
class UStoryBenchBench33Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench33Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench33.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench33.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench33.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench33.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench33.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench33.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Eighth set from the end. A lookup that walked the sets in order would come to this one after 34
// others.
UCLASS()
class UStoryBenchBench34Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench34Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	// Registering takes place while the store is being constructed, so a store that has been
	// handed out already knows these variables. No later setup call is needed before reading them.
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench34.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench34.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench34.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench34.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench34.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench34.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// The count is 219 once this set is done.
UCLASS()
class UStoryBenchBench35Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench35Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench35.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench35.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench35.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench35.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench35.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench35.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Registrations 220 to 225, the usual number at 223.
UCLASS()
class UStoryBenchBench36Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench36Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench36.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench36.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench36.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench36.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench36.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench36.Var05")), Store, false);
	}

	// The flag starts as false through Init. Reading it in a default object whose Init was not
	// called says nothing about the story's starting state.
	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Four sets remain after this one, with 24 variables between them: 231 are registered when it is
// finished.
UCLASS()
class UStoryBenchBench37Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench37Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench37.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench37.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench37.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench37.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench37.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench37.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Registrations 232 to 237.
UCLASS()
class UStoryBenchBench38Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench38Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench38.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench38.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench38.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench38.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench38.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench38.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Last of the sets between the two that the condition reads. 243 variables have been registered
// when its Init returns.
UCLASS()
class UStoryBenchBench39Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench39Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench39.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench39.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench39.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench39.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench39.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench39.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// The second half of the script condition reads this set's Var02. The two halves use namespaces
// that are 28 sets apart, so one evaluation touches variables created at different points of the
// store's construction.
UCLASS()
class UStoryBenchBench40Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench40Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		// The flag that the condition compares with 1. The lambda reads it through GetByte(), so a
		// replacement type would have to offer that call as well.
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench40.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench40.Var01")), Store, false);
		// Registration 246 of 255, the third of its set after 243 earlier ones. It starts as
		// false, so on a fresh store both halves of the condition fail, and a caller has to set
		// this flag as well as raise Bench12.Var03 to get true.
		RegisterVariable(Var02.Get(), FName(TEXT("Bench40.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench40.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench40.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench40.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	// Followed by the lambda without a null test, and only after Bench12.Var03 has passed its own
	// test.
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Last set. Its six variables are registrations 250 to 255 and complete the total. A further
// namespace would be added after it and needs a class here as well as its four entries in the
// store.
UCLASS()
class UStoryBenchBench41Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryBenchBench41Variables()
	{
		Var00 = CreateDefaultSubobject<UArticyBool>(TEXT("Var00"));
		Var01 = CreateDefaultSubobject<UArticyBool>(TEXT("Var01"));
		Var02 = CreateDefaultSubobject<UArticyBool>(TEXT("Var02"));
		Var03 = CreateDefaultSubobject<UArticyInt>(TEXT("Var03"));
		Var04 = CreateDefaultSubobject<UArticyBool>(TEXT("Var04"));
		Var05 = CreateDefaultSubobject<UArticyBool>(TEXT("Var05"));
	}
	void Init(UArticyGlobalVariables* Store)
	{
		RegisterVariable(Var00.Get(), FName(TEXT("Bench41.Var00")), Store, false);
		RegisterVariable(Var01.Get(), FName(TEXT("Bench41.Var01")), Store, false);
		RegisterVariable(Var02.Get(), FName(TEXT("Bench41.Var02")), Store, false);
		RegisterVariable(Var03.Get(), FName(TEXT("Bench41.Var03")), Store, 0);
		RegisterVariable(Var04.Get(), FName(TEXT("Bench41.Var04")), Store, false);
		RegisterVariable(Var05.Get(), FName(TEXT("Bench41.Var05")), Store, false);
	}

	UPROPERTY()
	TObjectPtr<UArticyBool> Var00;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var01;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var02;
	UPROPERTY()
	TObjectPtr<UArticyInt> Var03;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var04;
	UPROPERTY()
	TObjectPtr<UArticyBool> Var05;
};

// Owns one instance of each set and is the object that scripts are bound to. Building one store
// makes 1 + 42 + 255 = 298 objects in these constructors alone, so a benchmark should create it
// once, outside the timed part. Values belong to the instance: a second store begins again with
// the starting values.
UCLASS()
class UStoryBenchGlobalVariables : public UArticyGlobalVariables
{
	GENERATED_BODY()

public:
	// Works in two passes, first creating the sets, then registering and listing them. The base
	// class has been constructed before this body runs, so VariableSets can be filled here. The
	// class default object goes through the same steps and gets its own sets and variables.
	UStoryBenchGlobalVariables()
	{
		// Returns with the set's seven variables already created, because the set's constructor
		// runs inside this call. The object name Bench00 has to be unique within the store; it
		// plays no part in the full names, which are written out in the set's Init.
		Bench00 = CreateDefaultSubobject<UStoryBenchBench00Variables>(TEXT("Bench00"));
		Bench01 = CreateDefaultSubobject<UStoryBenchBench01Variables>(TEXT("Bench01"));
		Bench02 = CreateDefaultSubobject<UStoryBenchBench02Variables>(TEXT("Bench02"));
		Bench03 = CreateDefaultSubobject<UStoryBenchBench03Variables>(TEXT("Bench03"));
		Bench04 = CreateDefaultSubobject<UStoryBenchBench04Variables>(TEXT("Bench04"));
		Bench05 = CreateDefaultSubobject<UStoryBenchBench05Variables>(TEXT("Bench05"));
		Bench06 = CreateDefaultSubobject<UStoryBenchBench06Variables>(TEXT("Bench06"));
		Bench07 = CreateDefaultSubobject<UStoryBenchBench07Variables>(TEXT("Bench07"));
		Bench08 = CreateDefaultSubobject<UStoryBenchBench08Variables>(TEXT("Bench08"));
		Bench09 = CreateDefaultSubobject<UStoryBenchBench09Variables>(TEXT("Bench09"));
		Bench10 = CreateDefaultSubobject<UStoryBenchBench10Variables>(TEXT("Bench10"));
		Bench11 = CreateDefaultSubobject<UStoryBenchBench11Variables>(TEXT("Bench11"));
		// The class and the field must carry the same number. A mismatch such as a Bench11 set
		// assigned to Bench12 does not compile, since the set classes are not derived from one
		// another.
		Bench12 = CreateDefaultSubobject<UStoryBenchBench12Variables>(TEXT("Bench12"));
		Bench13 = CreateDefaultSubobject<UStoryBenchBench13Variables>(TEXT("Bench13"));
		Bench14 = CreateDefaultSubobject<UStoryBenchBench14Variables>(TEXT("Bench14"));
		Bench15 = CreateDefaultSubobject<UStoryBenchBench15Variables>(TEXT("Bench15"));
		Bench16 = CreateDefaultSubobject<UStoryBenchBench16Variables>(TEXT("Bench16"));
		Bench17 = CreateDefaultSubobject<UStoryBenchBench17Variables>(TEXT("Bench17"));
		Bench18 = CreateDefaultSubobject<UStoryBenchBench18Variables>(TEXT("Bench18"));
		Bench19 = CreateDefaultSubobject<UStoryBenchBench19Variables>(TEXT("Bench19"));
		Bench20 = CreateDefaultSubobject<UStoryBenchBench20Variables>(TEXT("Bench20"));
		Bench21 = CreateDefaultSubobject<UStoryBenchBench21Variables>(TEXT("Bench21"));
		Bench22 = CreateDefaultSubobject<UStoryBenchBench22Variables>(TEXT("Bench22"));
		Bench23 = CreateDefaultSubobject<UStoryBenchBench23Variables>(TEXT("Bench23"));
		Bench24 = CreateDefaultSubobject<UStoryBenchBench24Variables>(TEXT("Bench24"));
		Bench25 = CreateDefaultSubobject<UStoryBenchBench25Variables>(TEXT("Bench25"));
		Bench26 = CreateDefaultSubobject<UStoryBenchBench26Variables>(TEXT("Bench26"));
		Bench27 = CreateDefaultSubobject<UStoryBenchBench27Variables>(TEXT("Bench27"));
		Bench28 = CreateDefaultSubobject<UStoryBenchBench28Variables>(TEXT("Bench28"));
		Bench29 = CreateDefaultSubobject<UStoryBenchBench29Variables>(TEXT("Bench29"));
		Bench30 = CreateDefaultSubobject<UStoryBenchBench30Variables>(TEXT("Bench30"));
		Bench31 = CreateDefaultSubobject<UStoryBenchBench31Variables>(TEXT("Bench31"));
		Bench32 = CreateDefaultSubobject<UStoryBenchBench32Variables>(TEXT("Bench32"));
		Bench33 = CreateDefaultSubobject<UStoryBenchBench33Variables>(TEXT("Bench33"));
		Bench34 = CreateDefaultSubobject<UStoryBenchBench34Variables>(TEXT("Bench34"));
		Bench35 = CreateDefaultSubobject<UStoryBenchBench35Variables>(TEXT("Bench35"));
		Bench36 = CreateDefaultSubobject<UStoryBenchBench36Variables>(TEXT("Bench36"));
		Bench37 = CreateDefaultSubobject<UStoryBenchBench37Variables>(TEXT("Bench37"));
		Bench38 = CreateDefaultSubobject<UStoryBenchBench38Variables>(TEXT("Bench38"));
		Bench39 = CreateDefaultSubobject<UStoryBenchBench39Variables>(TEXT("Bench39"));
		Bench40 = CreateDefaultSubobject<UStoryBenchBench40Variables>(TEXT("Bench40"));
		// The creation pass ends here: 42 sets exist and no variable has a full name yet.
		Bench41 = CreateDefaultSubobject<UStoryBenchBench41Variables>(TEXT("Bench41"));
		// Passes the store itself as the target of the registrations. Init is called on the typed
		// field, and the set joins VariableSets only after its variables have been registered, an
		// order kept for each of the 42 pairs that follow.
		Bench00->Init(this);
		// The field and the list refer to the same set object. The field serves typed access from
		// C++, the list gives the base class a way to reach the sets without knowing their
		// classes.
		VariableSets.Add(Bench00);
		Bench01->Init(this);
		VariableSets.Add(Bench01);
		Bench02->Init(this);
		VariableSets.Add(Bench02);
		// Registers the text along with the flags and the number. The differing type is dealt with
		// inside the set, so the call looks like the others.
		Bench03->Init(this);
		VariableSets.Add(Bench03);
		Bench04->Init(this);
		VariableSets.Add(Bench04);
		Bench05->Init(this);
		VariableSets.Add(Bench05);
		Bench06->Init(this);
		VariableSets.Add(Bench06);
		Bench07->Init(this);
		VariableSets.Add(Bench07);
		Bench08->Init(this);
		VariableSets.Add(Bench08);
		Bench09->Init(this);
		VariableSets.Add(Bench09);
		Bench10->Init(this);
		VariableSets.Add(Bench10);
		Bench11->Init(this);
		VariableSets.Add(Bench11);
		// After this call Bench12.Var03 is known to the store with the value 0.
		Bench12->Init(this);
		VariableSets.Add(Bench12);
		Bench13->Init(this);
		VariableSets.Add(Bench13);
		Bench14->Init(this);
		VariableSets.Add(Bench14);
		Bench15->Init(this);
		VariableSets.Add(Bench15);
		Bench16->Init(this);
		VariableSets.Add(Bench16);
		Bench17->Init(this);
		VariableSets.Add(Bench17);
		Bench18->Init(this);
		VariableSets.Add(Bench18);
		Bench19->Init(this);
		VariableSets.Add(Bench19);
		Bench20->Init(this);
		VariableSets.Add(Bench20);
		Bench21->Init(this);
		VariableSets.Add(Bench21);
		Bench22->Init(this);
		VariableSets.Add(Bench22);
		Bench23->Init(this);
		VariableSets.Add(Bench23);
		Bench24->Init(this);
		VariableSets.Add(Bench24);
		Bench25->Init(this);
		VariableSets.Add(Bench25);
		Bench26->Init(this);
		VariableSets.Add(Bench26);
		Bench27->Init(this);
		VariableSets.Add(Bench27);
		Bench28->Init(this);
		VariableSets.Add(Bench28);
		Bench29->Init(this);
		VariableSets.Add(Bench29);
		Bench30->Init(this);
		VariableSets.Add(Bench30);
		Bench31->Init(this);
		VariableSets.Add(Bench31);
		Bench32->Init(this);
		VariableSets.Add(Bench32);
		Bench33->Init(this);
		VariableSets.Add(Bench33);
		Bench34->Init(this);
		VariableSets.Add(Bench34);
		Bench35->Init(this);
		VariableSets.Add(Bench35);
		Bench36->Init(this);
		VariableSets.Add(Bench36);
		Bench37->Init(this);
		VariableSets.Add(Bench37);
		Bench38->Init(this);
		VariableSets.Add(Bench38);
		Bench39->Init(this);
		VariableSets.Add(Bench39);
		// From here on both variables of the real condition are registered, as Bench12 was handled
		// 28 steps earlier.
		Bench40->Init(this);
		VariableSets.Add(Bench40);
		Bench41->Init(this);
		// Last entry: the constructor has now added 42 sets. Leaving out one of these Add calls
		// would still give a set that C++ can reach through its field, but it would not be in the
		// list.
		VariableSets.Add(Bench41);
	}

	// Keeps the set alive for as long as the store is reachable, and through the set its
	// variables. The typed pointer is also what lets script code write Globals->Bench12->Var03.
	UPROPERTY()
	TObjectPtr<UStoryBenchBench00Variables> Bench00;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench01Variables> Bench01;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench02Variables> Bench02;
	// The set with the text variable; going through this field gives Var00 as a UArticyString
	// without a cast.
	UPROPERTY()
	TObjectPtr<UStoryBenchBench03Variables> Bench03;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench04Variables> Bench04;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench05Variables> Bench05;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench06Variables> Bench06;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench07Variables> Bench07;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench08Variables> Bench08;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench09Variables> Bench09;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench10Variables> Bench10;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench11Variables> Bench11;
	// First step of the condition's first read. The lambda follows this pointer without testing
	// it, which holds because the constructor fills it.
	UPROPERTY()
	TObjectPtr<UStoryBenchBench12Variables> Bench12;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench13Variables> Bench13;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench14Variables> Bench14;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench15Variables> Bench15;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench16Variables> Bench16;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench17Variables> Bench17;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench18Variables> Bench18;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench19Variables> Bench19;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench20Variables> Bench20;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench21Variables> Bench21;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench22Variables> Bench22;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench23Variables> Bench23;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench24Variables> Bench24;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench25Variables> Bench25;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench26Variables> Bench26;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench27Variables> Bench27;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench28Variables> Bench28;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench29Variables> Bench29;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench30Variables> Bench30;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench31Variables> Bench31;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench32Variables> Bench32;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench33Variables> Bench33;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench34Variables> Bench34;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench35Variables> Bench35;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench36Variables> Bench36;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench37Variables> Bench37;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench38Variables> Bench38;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench39Variables> Bench39;
	// First step of the condition's second read, followed only if the first comparison was true.
	UPROPERTY()
	TObjectPtr<UStoryBenchBench40Variables> Bench40;
	UPROPERTY()
	TObjectPtr<UStoryBenchBench41Variables> Bench41;
};

// One condition reads two variables; the rest of both tables are fillers so lookups see a table
// of the game's size (147 conditions, 223 instructions).
UCLASS()
class UStoryBenchExpressoScripts : public UArticyExpressoScripts
{
	// The tables and the binding belong to each instance. Two scripts objects can be bound to two
	// stores, and the real condition then answers for the store of the object it was taken from.
	GENERATED_BODY()

public:
	// Forty characters, like the longer scripts of the story.
	static constexpr const TCHAR* TwoReadCondition = TEXT("Bench12.Var03 >= 3 && Bench40.Var02 == 1");

	// Fills both tables before any store is bound. It makes 1 + 146 + 223 = 370 entries and
	// formats 369 filler texts on the way, so the object is best created before timing starts.
	UStoryBenchExpressoScripts()
	{
		// The key is made from the condition's text, and the text is not parsed here: the lambda
		// is a hand-written equivalent. Editing one without the other would leave an entry whose
		// answer does not match its script. The lambda captures this, so it can be used only while
		// the scripts object is alive.
		Conditions.Add(GetScriptKey(TwoReadCondition), [this]()
		{
			// The store is looked up on each evaluation and not when the table is built. A later
			// BindGlobals therefore takes effect without refilling the table. The result is null
			// before binding and after the store has been destroyed.
			const UStoryBenchGlobalVariables* Globals = BoundGlobals.Get();
			// Evaluated from left to right, stopping at the first failure. Unbound gives false.
			// With Var03 at 2 the answer is false and Bench40 is not read. With 3 both variables
			// are read, and the flag decides: 3 and true give true, 3 and false give false. To
			// measure two reads, a benchmark must first set Var03 to at least 3.
			return Globals && Globals->Bench12->Var03->Get() >= 3 && Globals->Bench40->Var02->GetByte() == 1;
		});
		// Starts at 1 because the real condition already counts as one entry: indices 1 to 146 add
		// 146, which makes 147.
		for (int32 Index = 1; Index < 147; ++Index)
		{
			// The index in the text keeps the keys apart; equal texts would give equal keys. These
			// lambdas capture nothing and answer false with or without a store, so they matter for
			// the size of the table and not for its results.
			Conditions.Add(GetScriptKey(FString::Printf(TEXT("Filler condition %d"), Index)), []() { return false; });
		}
		// Starts at 0, unlike the loop above, because no real instruction was added before it.
		// Indices 0 to 222 give 223 entries.
		for (int32 Index = 0; Index < 223; ++Index)
		{
			// An empty body: running a filler instruction changes no variable, so what is left to
			// measure is the lookup and the call.
			Instructions.Add(GetScriptKey(FString::Printf(TEXT("Filler instruction %d"), Index)), []() {});
		}
	}

	// Returns the bound store as its base type, or null if none is bound or the bound one is gone.
	// Callers have to allow for null.
	UArticyGlobalVariables* GetBoundGlobals() override { return BoundGlobals.Get(); }
	// Replaces any earlier binding. Cast yields null for a null argument and for a store of
	// another class, so passing either one unbinds the object, and the real condition answers
	// false from then on without an error being raised here.
	void BindGlobals(UArticyGlobalVariables* Globals) override { BoundGlobals = Cast<UStoryBenchGlobalVariables>(Globals); }

private:
	// A weak reference, so binding does not keep the store alive; whoever creates the store must
	// hold it for as long as conditions are to be evaluated. It can do without UPROPERTY because a
	// weak pointer notices by itself that its object has been destroyed and then returns null.
	TWeakObjectPtr<UStoryBenchGlobalVariables> BoundGlobals;
};
