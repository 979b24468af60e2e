/*
 * Checks delegates that bind an object and a function name and call through reflection. The
 * listener class supplies the delegate members and the functions bound to them, while a generated
 * Blueprint class stands in for script bodies by overriding one event. The cases go from the
 * reflected signature through binding, broadcasting and removal to rejected bindings, listeners
 * that change during a broadcast, and destroyed objects. Destruction is in two steps, marking and
 * then collecting, and listeners are inspected only while their memory still exists.
 */
#include "CorePrinters.h"
#include "DelegateListener.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "GameFramework/Actor.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	// Only the impact point is set, enough to show that the struct argument arrived with its
	// contents.
	FHitResult MakeSweep(double X)
	{
		FHitResult Hit;
		Hit.ImpactPoint = FVector(X, 0., 0.);
		return Hit;
	}

	// A Blueprint class of the listener whose own ReceiveOverlap body records what it was passed.
	UBlueprintGeneratedClass* MakeRecordingBlueprint(TArray<FString>& Calls)
	{
		UPackage* Package = CreatePackage(TEXT("/Game/Delegates/BP_Listener"));
		UBlueprintGeneratedClass* Blueprint =
			UBlueprintGeneratedClass::Create(Package, FName(TEXT("BP_Listener_C")), UDelegateListener::StaticClass());
		// The native declaration is looked up for its parameter layout, which the override below
		// uses to read its arguments.
		UFunction* Event = UDelegateListener::StaticClass()->FindFunctionByName(FName(TEXT("ReceiveOverlap")));
		// Calls is captured by reference, so the caller's array must outlive every call of this
		// event.
		Blueprint->OverrideEvent(FName(TEXT("ReceiveOverlap")), [&Calls, Event](UObject* Context, void* Parms) {
			// Parms is one untyped block holding all the arguments. Each property adds its own
			// offset to find its value, so the type given here must match the declared parameter.
			const AActor* Other = *Event->FindPropertyByName(FName(TEXT("OtherActor")))->ContainerPtrToValuePtr<AActor*>(Parms);
			const int32 Index = *Event->FindPropertyByName(FName(TEXT("OtherBodyIndex")))->ContainerPtrToValuePtr<int32>(Parms);
			const FHitResult& Sweep = *Event->FindPropertyByName(FName(TEXT("SweepResult")))->ContainerPtrToValuePtr<FHitResult>(Parms);
			Calls.Add(FString::Printf(TEXT("%s body: %s %d %s"), *Context->GetName(), *Other->GetName(), Index, *Sweep.ImpactPoint.ToString()));
		});
		return Blueprint;
	}
}

TEST(DynamicDelegate, MembersAreDelegatePropertiesOfTheirSignature)
{
	UClass* Class = UDelegateListener::StaticClass();
	// CastField gives null for a property of another kind, so the assertion after it also stops
	// the test before a null is dereferenced.
	const FMulticastInlineDelegateProperty* OnOverlap =
		CastField<FMulticastInlineDelegateProperty>(Class->FindPropertyByName(FName(TEXT("OnOverlap"))));
	ASSERT_NE(OnOverlap, nullptr);
	// Pointers are compared: the property and the delegate type must share one signature object,
	// not two equal ones.
	EXPECT_EQ(OnOverlap->SignatureFunction, FListenerOverlapSignature::GetSignature());
	EXPECT_TRUE(OnOverlap->HasAnyPropertyFlags(CPF_BlueprintAssignable));
	const FDelegateProperty* OnScore = CastField<FDelegateProperty>(Class->FindPropertyByName(FName(TEXT("OnScore"))));
	ASSERT_NE(OnScore, nullptr);
	EXPECT_EQ(OnScore->SignatureFunction, FListenerScoreSignature::GetSignature());

	UFunction* Signature = FListenerOverlapSignature::GetSignature();
	EXPECT_EQ(Signature->GetName(), FString(TEXT("ListenerOverlapSignature__DelegateSignature")));
	// Both flags must be present, not just one of them.
	EXPECT_TRUE(Signature->HasAllFunctionFlags(FUNC_Delegate | FUNC_MulticastDelegate));
	EXPECT_EQ(Signature->NumParms(), 6);
}

TEST(DynamicDelegate, BroadcastCallsNativeFunctionsAndBlueprintBodiesBoundByName)
{
	TArray<FString> BlueprintCalls;
	// Fixed names are given because the expected strings below contain the names of objects.
	UDelegateListener* Source = NewObject<UDelegateListener>(GetTransientPackage(), UDelegateListener::StaticClass(), FName(TEXT("Source")));
	UDelegateListener* Native = NewObject<UDelegateListener>(GetTransientPackage(), UDelegateListener::StaticClass(), FName(TEXT("Native")));
	// This object's class is the generated one, so calling ReceiveOverlap by name must find the
	// recorded body and not the native function.
	UDelegateListener* Scripted =
		NewObject<UDelegateListener>(GetTransientPackage(), MakeRecordingBlueprint(BlueprintCalls), FName(TEXT("Scripted")));
	AActor* Other = NewObject<AActor>(GetTransientPackage(), AActor::StaticClass(), FName(TEXT("Other")));

	Source->OnOverlap.AddDynamic(Native, &UDelegateListener::HandleOverlap);
	Source->OnOverlap.AddDynamic(Scripted, &UDelegateListener::ReceiveOverlap);
	Source->OnOverlap.AddDynamic(Native, &UDelegateListener::HandleOverlap);
	EXPECT_EQ(Source->OnOverlap.Num(), 2) << "a second AddDynamic of the same function is ignored";
	EXPECT_TRUE(Source->OnOverlap.IsAlreadyBound(Scripted, &UDelegateListener::ReceiveOverlap));
	// A match needs both object and function: Native is bound, but to HandleOverlap.
	EXPECT_FALSE(Source->OnOverlap.IsAlreadyBound(Native, &UDelegateListener::ReceiveOverlap));

	Source->OnOverlap.Broadcast(nullptr, Other, nullptr, 3, true, MakeSweep(1.5));
	EXPECT_EQ(Native->Overlaps, (TArray<FString>{TEXT("null Other null 3 sweep X=1.500 Y=0.000 Z=0.000")}));
	// One entry shows that the script body ran once and received the object, the index and the
	// struct intact.
	EXPECT_EQ(BlueprintCalls, (TArray<FString>{TEXT("Scripted body: Other 3 X=1.500 Y=0.000 Z=0.000")}));

	Source->OnOverlap.RemoveDynamic(Scripted, &UDelegateListener::ReceiveOverlap);
	Source->OnOverlap.Broadcast(nullptr, Other, nullptr, 4, false, MakeSweep(2.));
	// The script count stays at 1 while Native goes on to 2, so only the named binding was
	// removed.
	EXPECT_EQ(BlueprintCalls.Num(), 1);
	EXPECT_EQ(Native->Overlaps.Num(), 2);
	// The count is 1 because the repeated AddDynamic did not store a second entry.
	EXPECT_EQ(Source->OnOverlap.RemoveAll(Native), 1);
	EXPECT_FALSE(Source->OnOverlap.IsBound());
}

TEST(DynamicDelegate, BindingAFunctionThatDoesNotFitFailsWithAnError)
{
	UDelegateListener* Source = NewObject<UDelegateListener>();
	UDelegateListener* Listener = NewObject<UDelegateListener>();
	struct FCase
	{
		const TCHAR* Label;
		// A plain function pointer is enough because the lambdas in the table capture nothing and
		// get both objects as arguments.
		void (*Bind)(UDelegateListener* Source, UDelegateListener* Listener);
		// A fragment of the error text, so the rest of the wording can change without breaking the
		// case.
		const TCHAR* Expected;
	};
	const FCase Cases[] = {
		{TEXT("not reflected"), [](UDelegateListener* S, UDelegateListener* L) { S->OnOverlap.AddDynamic(L, &UDelegateListener::Unreflected); },
			TEXT("'Unreflected'")},
		{TEXT("a parameter of another kind"),
			[](UDelegateListener* S, UDelegateListener* L) {
				// The pointer checks the C++ signature; the name given with it is what binds.
				S->OnOverlap.__Internal_AddDynamic(L, &UDelegateListener::HandleOverlap, FName(TEXT("HandleMismatchedOverlap")));
			},
			TEXT("parameter 4 'OtherBodyIndex' is FloatProperty")},
		{TEXT("single-cast, wrong number of parameters"),
			[](UDelegateListener* S, UDelegateListener* L) {
				// The method pointer satisfies the compiler, but the name leads to a function with
				// six parameters, which only the check at run time can refuse.
				S->OnScore.__Internal_BindDynamic(L, &UDelegateListener::Score, FName(TEXT("HandleOverlap")));
			},
			TEXT("takes 6 parameters")},
	};
	for (const FCase& Case : Cases)
	{
		// A new capture for each case keeps errors of earlier cases out of the count.
		FLogCapture Log;
		Case.Bind(Source, Listener);
		EXPECT_FALSE(Source->OnOverlap.IsBound()) << Case.Label;
		EXPECT_FALSE(Source->OnScore.IsBound()) << Case.Label;
		// This must stop the test on failure, since the next line reads the first captured entry.
		ASSERT_EQ(Log.CountAtOrAbove(ELogVerbosity::Error), 1) << Case.Label;
		const FString& Line = Log.GetLines()[0].Text;
		EXPECT_TRUE(Line.Contains(Case.Expected)) << Case.Label << ": " << TCHAR_TO_UTF8(*Line);
		EXPECT_TRUE(Line.Contains(TEXT("DelegateListener"))) << Case.Label << ": " << TCHAR_TO_UTF8(*Line);
	}
	// The rejected bindings left nothing behind: broadcasting is harmless and reaches no listener.
	Source->OnOverlap.Broadcast(nullptr, nullptr, nullptr, 0, false, FHitResult());
	EXPECT_TRUE(Listener->Overlaps.IsEmpty());
}

TEST(DynamicDelegate, ListenersChangingDuringBroadcast)
{
	UDelegateListener* Source = NewObject<UDelegateListener>();
	UDelegateListener* First = NewObject<UDelegateListener>();
	UDelegateListener* Second = NewObject<UDelegateListener>();
	UDelegateListener* Third = NewObject<UDelegateListener>();
	UDelegateListener* Late = NewObject<UDelegateListener>();
	for (UDelegateListener* Listener : {First, Second, Third})
	{
		// The order of adding matters: First has to run before Third for the destruction below to
		// come in time.
		Source->OnOverlap.AddDynamic(Listener, &UDelegateListener::HandleOverlap);
	}
	// The first removes itself and destroys the third, and adds a listener: the second still runs.
	First->DuringOverlap = [Source, First, Third, Late] {
		// Having removed itself, First is not called by the second broadcast, so this body does
		// not touch Third after its memory is freed.
		Source->OnOverlap.RemoveDynamic(First, &UDelegateListener::HandleOverlap);
		Third->MarkAsGarbage();
		Source->OnOverlap.AddDynamic(Late, &UDelegateListener::HandleOverlap);
		// The new binding is visible at once, even though the running broadcast will not call it.
		EXPECT_TRUE(Source->OnOverlap.IsAlreadyBound(Late, &UDelegateListener::HandleOverlap));
	};
	Source->OnOverlap.Broadcast(nullptr, nullptr, nullptr, 1, false, FHitResult());
	EXPECT_EQ(First->Overlaps.Num(), 1);
	EXPECT_EQ(Second->Overlaps.Num(), 1);
	// Third was marked before its turn came, so it was skipped. Reading its array is still
	// possible here because collection has not run.
	EXPECT_EQ(Third->Overlaps.Num(), 0);
	// A listener added during a broadcast waits for the next one.
	EXPECT_EQ(Late->Overlaps.Num(), 0);

	// The destroyed listener is collected; the next broadcast reaches the rest and nothing reads freed memory.
	CollectGarbage();
	Source->OnOverlap.Broadcast(nullptr, nullptr, nullptr, 2, false, FHitResult());
	EXPECT_EQ(First->Overlaps.Num(), 1);
	EXPECT_EQ(Second->Overlaps.Num(), 2);
	EXPECT_EQ(Late->Overlaps.Num(), 1);
	// Second and Late remain: First removed itself and Third's binding lapsed.
	EXPECT_EQ(Source->OnOverlap.Num(), 2);
}

TEST(DynamicDelegate, SingleCastBindsByNameCopiesOutParametersBackAndLapsesWithItsObject)
{
	UDelegateListener* Source = NewObject<UDelegateListener>();
	UDelegateListener* Listener = NewObject<UDelegateListener>();
	FString Verdict;
	// With nothing bound, the call reports false instead of failing.
	EXPECT_FALSE(Source->OnScore.ExecuteIfBound(1, Verdict));

	Source->OnScore.BindDynamic(Listener, &UDelegateListener::Score);
	ASSERT_TRUE(Source->OnScore.IsBound());
	EXPECT_EQ(Source->OnScore.GetFunctionName(), FName(TEXT("Score")));
	// Verdict is an out parameter: the call goes through a parameter block, and the result has to
	// be copied back into this variable. A score of 12 gives "high" and 3 gives "low".
	Source->OnScore.Execute(12, Verdict);
	EXPECT_EQ(Verdict, FString(TEXT("high")));
	EXPECT_TRUE(Source->OnScore.ExecuteIfBound(3, Verdict));
	EXPECT_EQ(Verdict, FString(TEXT("low")));

	Listener->MarkAsGarbage();
	CollectGarbage();
	// Clearing the earlier "low" lets the last check prove that the lapsed delegate wrote nothing.
	Verdict.Reset();
	EXPECT_FALSE(Source->OnScore.IsBound());
	EXPECT_FALSE(Source->OnScore.ExecuteIfBound(12, Verdict));
	EXPECT_TRUE(Verdict.IsEmpty());
}
