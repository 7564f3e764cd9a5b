program SysUtilsMath;
uses SysUtils, Math;
const
  Data: array[0..3] of Double = (1, 2, 3, 4);
  Ints: array[0..2] of Integer = (3, 9, 2);
  One: array[0..0] of Double = (5);
var
  q, r: Word;
  s, c, m: Extended;
  e: Integer;
begin
  Writeln(FloatToStr(StdDev(Data)) + ' ' + FloatToStr(Variance(Data)) + ' ' + FloatToStr(PopnStdDev(Data)) + ' ' + FloatToStr(PopnVariance(Data)));
  Writeln(FloatToStr(SumOfSquares(Data)) + ' ' + FloatToStr(Norm(Data)) + ' ' + FloatToStr(Sum(Data)) + ' ' + FloatToStr(Mean(Data)) + ' ' + FloatToStr(MaxValue(Data)) + ' ' + FloatToStr(MinValue(Data)));
  Writeln(FloatToStr(Variance(One)) + ' ' + FloatToStr(StdDev(One)) + ' ' + FloatToStr(PopnVariance(One)));
  Writeln(IntToStr(SumInt(Ints)) + ' ' + IntToStr(MaxIntValue(Ints)) + ' ' + IntToStr(MinIntValue(Ints)));
  Writeln(FloatToStr(ArcSinh(1)) + ' ' + FloatToStr(ArcCosh(2)) + ' ' + FloatToStr(ArcTanh(0.5)) + ' ' + FloatToStr(LnXP1(0.5)) + ' ' + FloatToStr(LogN(2, 8)));
  Writeln(FloatToStr(Cotan(1)) + ' ' + FloatToStr(Cot(1)) + ' ' + FloatToStr(Sec(1)) + ' ' + FloatToStr(Csc(1)) + ' ' + FloatToStr(Sinh(1)) + ' ' + FloatToStr(Cosh(1)) + ' ' + FloatToStr(Tanh(1)));
  DivMod(17, 5, q, r);
  Writeln(IntToStr(q) + ' ' + IntToStr(r));
  SinCos(1, s, c);
  Writeln(FloatToStr(s) + ' ' + FloatToStr(c));
  Frexp(12, m, e);
  Writeln(FloatToStr(m) + ' ' + IntToStr(e) + ' ' + FloatToStr(Ldexp(1.5, 3)));
  Writeln(IntToStr(IfThen(True, 1, 2)) + ' ' + FloatToStr(IfThen(False, 1.5, 2.5)) + ' ' + IntToStr(IfThen(False, 7)));
  Writeln(BoolToStr(InRange(5, 1, 5), True) + ' ' + BoolToStr(InRange(1.5, 2, 3), True) + ' ' + IntToStr(EnsureRange(7, 1, 5)) + ' ' + FloatToStr(EnsureRange(0.5, 1.0, 5.0)));
  Writeln(IntToStr(CompareValue(1, 2)) + ' ' + IntToStr(CompareValue(2.0, 1.0)) + ' ' + IntToStr(CompareValue(1.0, 1.05, 0.1)) + ' ' + BoolToStr(SameValue(1.0, 1.0 + 1E-17), True) + ' ' + BoolToStr(IsZero(1E-20), True));
  Writeln(FloatToStr(SimpleRoundTo(1.235, -2)) + ' ' + FloatToStr(SimpleRoundTo(-1.235)) + ' ' + FloatToStr(RoundTo(1234, 2)) + ' ' + FloatToStr(SimpleRoundTo(1250, 2)));
  Writeln(IntToStr(Sign(-5)) + ' ' + IntToStr(Sign(0.0)) + ' ' + IntToStr(Sign(Int64(7))) + ' ' + IntToStr(Ceil(1.2)) + ' ' + IntToStr(Floor(-1.2)));
  // Free Pascal's GradToDeg and its MaxSingle and MinDouble constants are
  // Single-precision or differ from Delphi's; they are left out.
  Writeln(FloatToStr(DegToRad(180)) + ' ' + FloatToStr(CycleToRad(0.5)) + ' ' + FloatToStr(RadToCycle(Pi)) + ' ' + FloatToStr(GradToRad(200)) + ' ' + FloatToStr(RadToGrad(Pi)));
  Writeln(FloatToStr(MaxDouble));
  try
    ArcCosh(0.5);
  except
    on x: EMathError do Writeln(x.ClassName);
  end;
end.
