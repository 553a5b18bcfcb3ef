<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutForm</name>
    <message>
        <source>Copyright © %1 The Kestrix4K authors. All rights reserved.</source>
        <translation>Copyright © %1 Kestrix4K 개발자. All rights reserved.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>업데이트 다운로드</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>Check for user manual and Kestrix updates</source>
        <translation>사용 설명서 및 Kestrix 업데이트 확인</translation>
    </message>
    <message>
        <source>Please make sure that you are connected to the Internet. Press the &quot;Download update&quot; button to connect to the Internet to find out user manual and a new version of software.</source>
        <translation>인터넷에 연결되어 있는지 확인하십시오. &quot;업데이트 다운로드&quot; 버튼을 누르면 인터넷에 연결하여 사용 설명서와 새 버전의 소프트웨어를 찾습니다.</translation>
    </message>
    <message>
        <source>File Name: Kestrix 4K</source>
        <translation>파일 이름: Kestrix 4K</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>버전: %1</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>빌드: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Color Selection:</source>
        <translation>색 선택:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>선 두께:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>글꼴 크기:</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>글꼴:</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>주석 설정</translation>
    </message>
    <message>
        <source> 6</source>
        <translation> 6</translation>
    </message>
    <message>
        <source>Transparency Setting:</source>
        <translation>투명도:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>BaseCameraSettingForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>출력 크기</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>이미지 모드</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>사진/텍스트</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>FW Version: </source>
        <translation>펌웨어 버전: </translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>자동 화이트 밸런스</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>공장 초기화</translation>
    </message>
</context>
<context>
    <name>BrightnessForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CaptureDiscard</name>
    <message>
        <source>It is a folder.</source>
        <translation>폴더입니다.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>외 %1개</translation>
    </message>
</context>
<context>
    <name>CaptureFolder</name>
    <message>
        <source>Cannot save to %1: %2</source>
        <translation>%1에 저장할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>CloudForm</name>
    <message>
        <source>E-mail</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Cloud drive</source>
        <translation>클라우드 드라이브</translation>
    </message>
    <message>
        <source>Cloud file store</source>
        <translation>클라우드 저장소</translation>
    </message>
    <message>
        <source>Social network</source>
        <translation>소셜 네트워크</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>The sign-in was not completed in the browser.</source>
        <translation>브라우저에서 로그인이 완료되지 않았습니다.</translation>
    </message>
    <message>
        <source>Signing in to this service is not configured.</source>
        <translation>이 서비스의 로그인이 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>The sign-in could not wait for the browser.</source>
        <translation>로그인이 브라우저를 기다릴 수 없습니다.</translation>
    </message>
    <message>
        <source>The sign-in was refused.</source>
        <translation>로그인이 거부되었습니다.</translation>
    </message>
    <message>
        <source>The service did not allow the sign-in.</source>
        <translation>서비스에서 로그인을 허용하지 않았습니다.</translation>
    </message>
    <message>
        <source>The sign-in could not be completed.</source>
        <translation>로그인을 완료할 수 없습니다.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>웹 브라우저를 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CloudUploadForm</name>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>upload canceled.</source>
        <translation>업로드가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Upload finished.</source>
        <translation>업로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>File is too large. File must be less than 350MB</source>
        <translation>파일이 너무 큽니다. 350MB 미만이어야 합니다</translation>
    </message>
    <message>
        <source>The uplaod action will stop.
Please upload files again.</source>
        <translation>업로드가 중지됩니다.
파일을 다시 업로드하십시오.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>JSON parsing failed.</source>
        <translation>JSON 응답을 해석할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please make sure if network environment is normal.</source>
        <translation>네트워크 환경이 정상인지 확인하십시오.</translation>
    </message>
    <message>
        <source>An unexpected responses occured.
Please upload files again.</source>
        <translation>예기치 않은 응답을 받았습니다.
파일을 다시 업로드하십시오.</translation>
    </message>
    <message>
        <source>The access token has expired. Please Login again.</source>
        <translation>로그인이 만료되었습니다. 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Do you want to keep on last uploads?</source>
        <translation>지난 업로드를 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>파일을 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>You have already selected %1 files.
Please select fewer than 30 files to upload.</source>
        <translation>이미 %1개의 파일을 선택했습니다.
업로드할 파일은 30개 미만으로 선택하십시오.</translation>
    </message>
    <message>
        <source>Upload finished. %1 of %2 files did not arrive.</source>
        <translation>업로드가 완료되었습니다. %2개 중 %1개의 파일이 도착하지 않았습니다.</translation>
    </message>
    <message>
        <source> %1 upload failed. Do you want to continue?</source>
        <translation> %1 업로드에 실패했습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to open the file for reading.</source>
        <translation>파일을 읽기용으로 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop upload files?</source>
        <translation>파일 업로드를 중지하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>전원 주파수를 선택하십시오</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60Hz (남북 아메리카, 일본,
한국, 대만)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50Hz (기타 지역)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>ConnectionLostBox</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
</context>
<context>
    <name>FX200SettingForm</name>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
</context>
<context>
    <name>FrameRateForm</name>
    <message>
        <source>StatusForm2</source>
        <translation>StatusForm2</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>IUrlOpener</name>
    <message>
        <source>No program is set up to open this link.</source>
        <translation>이 링크를 열 프로그램이 설정되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>LTBForm</name>
    <message>
        <source>Search Video Source</source>
        <translation>비디오 소스 검색</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>전원</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>자동 조정</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>정지 화면</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>정지 이미지 캡처</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>타임랩스 캡처</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>주석 설정</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Do you want to stop Timelapse ?</source>
        <translation>타임랩스를 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to stop the recording ?</source>
        <translation>녹화를 중지하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Connection has been terminated.</source>
        <translation>연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>파일을 저장할 디스크 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>이미지를 저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>Network Disconnect</source>
        <translation>네트워크 연결 끊김</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>네트워크 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation>IP 연결</translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation>서버에 연결하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to receive socket.</source>
        <translation>서버에서 데이터를 받지 못했습니다.</translation>
    </message>
    <message>
        <source>Please check your network domain (network segment).</source>
        <translation>네트워크 세그먼트를 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>NV900EthernetSettingForm</name>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>필름</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>슬라이드</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>현미경</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source> (HDMI 90</source>
        <translation> (HDMI 90</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source> (HDMI 270</source>
        <translation> (HDMI 270</translation>
    </message>
</context>
<context>
    <name>NV900SettingForm</name>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>필름</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>슬라이드</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>현미경</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>PTZControlForm</name>
    <message>
        <source>Digital Zoom</source>
        <translation>디지털 줌</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>자동 초점</translation>
    </message>
</context>
<context>
    <name>PaintForm</name>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>맨 앞으로 가져오기</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>맨 뒤로 보내기</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>앞으로 가져오기</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>뒤로 보내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
</context>
<context>
    <name>PicturePlaybackTBForm</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>자유 곡선</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>주석 설정</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Positive and Negative</source>
        <translation>포지티브/네거티브</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>Document (*.pdf)</source>
        <translation>문서 (*.pdf)</translation>
    </message>
    <message>
        <source>write File</source>
        <translation>파일 쓰기</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>파일을 열 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>파일에 쓸 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The file does not exit.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>다음 파일을 삭제할 수 없습니다:</translation>
    </message>
    <message>
        <source>There is no picture among the checked files.</source>
        <translation>선택한 파일 중에 이미지가 없습니다.</translation>
    </message>
    <message>
        <source>Please check if a mail program is installed and correctly configured.</source>
        <translation>메일 프로그램이 설치되어 있고 올바르게 설정되었는지 확인하십시오.</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>이미지를 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>PlaybackTBForm</name>
    <message>
        <source>Cloud</source>
        <translation>클라우드</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>첫 페이지</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>마지막 페이지</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source> Go to  </source>
        <translation> 이동  </translation>
    </message>
    <message>
        <source>  Page , </source>
        <translation>  페이지 , </translation>
    </message>
    <message>
        <source>Page must be 1.</source>
        <translation>페이지는 1이어야 합니다.</translation>
    </message>
    <message>
        <source>Page must be between 1~</source>
        <translation>페이지는 1~</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Please check your device.</source>
        <translation>장치를 확인하십시오.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>파일을 저장할 디스크 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>이미지를 저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>Please stop the timelapse, record or freeze.</source>
        <translation>타임랩스, 녹화 또는 정지 화면을 중지하십시오.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>이미지를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>No program is set up to play this video.</source>
        <translation>이 비디오를 재생할 프로그램이 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Please save the picture under a name ending in .jpg or .jpeg.</source>
        <translation>.jpg 또는 .jpeg로 끝나는 이름으로 저장하십시오.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>파일을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>이미지 (*.jpg)</translation>
    </message>
    <message>
        <source>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</source>
        <translation>소프트웨어를 종료하시겠습니까? 
타임랩스, 녹화 또는 클라우드 작업이 실행 중입니다.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>Please Wating...</source>
        <translation>잠시 기다려 주십시오...</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>타임랩스</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Please reboot device to apply setting.</source>
        <translation>설정을 적용하려면 장치를 다시 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
</context>
<context>
    <name>RTBForm</name>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>비디오 녹화</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>자유 곡선</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>마스크</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>스포트라이트</translation>
    </message>
</context>
<context>
    <name>RTSPIPForm</name>
    <message>
        <source>Image Sharing</source>
        <translation>이미지 공유</translation>
    </message>
</context>
<context>
    <name>RTSPIPVer2Form</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>connect to</source>
        <translation>연결 대상</translation>
    </message>
    <message>
        <source>Manual Connect to IP</source>
        <translation>IP로 직접 연결</translation>
    </message>
</context>
<context>
    <name>RTSPIPWirelessForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>connect to</source>
        <translation>연결 대상</translation>
    </message>
</context>
<context>
    <name>RTSPWirelessAccountForm</name>
    <message>
        <source>Log In</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Please check Wireless Base connection.</source>
        <translation>무선 베이스 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>Please check password or network connection.</source>
        <translation>암호 또는 네트워크 연결을 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>RV500SettingForm</name>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>270</source>
        <translation>270</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
</context>
<context>
    <name>RecordChain</name>
    <message>
        <source>This computer does not support hardware decoding capabilities.
Please try to lower output resolution of document camera.</source>
        <translation>이 컴퓨터는 하드웨어 디코딩을 지원하지 않습니다.
실물 화상기의 출력 해상도를 낮추십시오.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] 오디오 드라이버가 정상인지 확인하십시오.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</source>
        <translation>컴퓨터가 따라가지 못해 %1개의 화면을 건너뛰었습니다.
%2의 녹화는 보존되며 실제 속도로 재생됩니다.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1.</source>
        <translation>녹화가 일찍 끝났습니다: %1.</translation>
    </message>
    <message>
        <source>the camera was lost</source>
        <translation>카메라 연결이 끊겼습니다</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>the folder %1 is no longer there</source>
        <translation>%1 폴더가 더 이상 없습니다</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>파일을 쓸 수 없습니다(%1)</translation>
    </message>
    <message>
        <source>What was recorded up to then is kept in %1.</source>
        <translation>그때까지 녹화된 내용은 %1에 보존됩니다.</translation>
    </message>
</context>
<context>
    <name>RefreshCloseButtons</name>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>SearchWindowForm</name>
    <message>
        <source>USB Document Camera</source>
        <translation>USB 실물 화상기</translation>
    </message>
    <message>
        <source>Wireless Document Camera</source>
        <translation>무선 실물 화상기</translation>
    </message>
    <message>
        <source>Image Sharing Server</source>
        <translation>이미지 공유 서버</translation>
    </message>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
    <message>
        <source>Search Window</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>Camera Settings</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>핸즈프리 AF</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>초점</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source> On</source>
        <translation> 켜기</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> 끄기</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>자동 화이트 밸런스</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>사진 / 텍스트</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> 사진</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> 텍스트</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>   0 ° </source>
        <translation>   0 ° </translation>
    </message>
    <message>
        <source> 180 ° </source>
        <translation> 180 ° </translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> 상하 반전</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> 좌우 반전</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>출력 크기</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>전원 주파수</translation>
    </message>
    <message>
        <source> 50Hz</source>
        <translation> 50Hz</translation>
    </message>
    <message>
        <source> 60Hz</source>
        <translation> 60Hz</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>펌웨어 버전:</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>높은 프레임 속도</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>중간 프레임 속도</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>낮은 프레임 속도</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Please reboot RV-300 to apply setting.</source>
        <translation>설정을 적용하려면 RV-300을 다시 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved to %1</source>
        <translation>설정을 %1에 저장할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>TR410SettingForm</name>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
</context>
<context>
    <name>TR520SettingForm</name>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>필름</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>슬라이드</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>현미경</translation>
    </message>
</context>
<context>
    <name>TimeLapseFieldRules</name>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>캡처 간격은 1~3600 사이여야 합니다.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>캡처 시간은 1~1000 사이여야 합니다.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>프레임 수는 1~1000 사이여야 합니다.</translation>
    </message>
    <message>
        <source>Only allow English characters and numbers.</source>
        <translation>영문자와 숫자만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>캡처 간격을 입력하십시오.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>캡처 시간을 입력하십시오.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>프레임 수를 입력하십시오.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>시작 시간을 다시 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>타임랩스</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>시작 시간 선택</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>타임랩스 설정</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>지금 바로</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>시작 시각</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>캡처 간격</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>캡처 시간</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>캡처 프레임</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>프레임</translation>
    </message>
</context>
<context>
    <name>TxtInputDialog</name>
    <message>
        <source>TxtInputDialog</source>
        <translation>TxtInputDialog</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>errorform</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>optionform_4k</name>
    <message>
        <source>optionform_4k</source>
        <translation>optionform_4k</translation>
    </message>
    <message>
        <source>FilePath</source>
        <translation>FilePath</translation>
    </message>
    <message>
        <source>File Directory :</source>
        <translation>파일 폴더:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>Audio Record :</source>
        <translation>오디오 녹음:</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>오디오 녹음 사용</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>언어:</translation>
    </message>
    <message>
        <source>Software factory reset :</source>
        <translation>소프트웨어 초기화:</translation>
    </message>
    <message>
        <source>Share Image :</source>
        <translation>이미지 공유:</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>이미지 품질</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Unicast/Multicast</source>
        <translation>유니캐스트/멀티캐스트</translation>
    </message>
    <message>
        <source>Unicast</source>
        <translation>유니캐스트</translation>
    </message>
    <message>
        <source>Multicast</source>
        <translation>멀티캐스트</translation>
    </message>
    <message>
        <source> Factory reset</source>
        <translation> 공장 초기화</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> 찾아보기</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>오디오:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] 오디오 드라이버가 정상인지 확인하십시오.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset to factory defaults?</source>
        <translation>공장 기본값으로 초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>You will need to restart Kestrix 4K manually.</source>
        <translation>Kestrix 4K를 직접 다시 시작해야 합니다.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>변경 사항을 적용하려면 응용 프로그램을 다시 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</source>
        <translation>타임랩스, 녹화 또는 클라우드 작업이 실행 중입니다. 프로그램 종료 전에 완료됩니다. 계속하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>videoThread_D3d</name>
    <message>
        <source>Please check your connection.</source>
        <translation>연결을 확인하십시오.</translation>
    </message>
</context>
</TS>
